"""Roads and rivers: chains of cells eased into winding lines.

A way is a list of dabs (x, y, half width), laid so close together that they print as one stroke.
"""
import math

import numpy as np

from map.atlas import centre, neighbours

DAB_GAP = 3
ROAD_HALF_WIDTH = 11


def link(cells):
    members = set(cells)
    return {cell: [other for other in neighbours(cell) if other in members] for cell in cells}


def open_squares(links):
    """Where four cells join in a square, drop its busiest side, so that no tiny ring is drawn."""
    for column, row in links:
        square = (column, row), (column + 1, row), (column + 1, row + 1), (column, row + 1)
        sides = list(zip(square, square[1:] + square[:1]))
        if all(b in links.get(a, ()) for a, b in sides):
            a, b = max(sides, key=lambda side: min(len(links[cell]) for cell in side))
            links[a].remove(b)
            links[b].remove(a)


def ease(links, pinned, sway, stray):
    """Where each cell's point goes: corners are cut and straight runs sway, at most `stray` pixels off centre."""
    spots = {cell: np.array(centre(cell)) for cell in links}
    free = [cell for cell in links if cell not in pinned and len(links[cell]) > 1]
    for share in (.42, .25):
        spots |= {cell: spots[cell] * (1 - share) + share * np.mean([spots[other] for other in links[cell]], 0)
                  for cell in free}
    for column, row in free:
        bend = np.array((math.sin(row * 1.45 + 2 * math.sin(row * .37 + column * .6)),
                         math.sin(column * 1.35 + 2 * math.sin(column * .41 + row * .7))))
        offset = spots[column, row] + sway * bend - centre((column, row))
        spots[column, row] = centre((column, row)) + offset.clip(-stray, stray)
    return spots


def curves(links, knots):
    """One run of dabs through each cell, from the middle of a link to the middle of the next."""
    for cell, others in links.items():
        knot = knots[cell]
        middles = [(knot + knots[other]) / 2 for other in others]
        for start, end in [middles] if len(middles) == 2 else [(middle, knot) for middle in middles]:
            t = np.linspace(0, 1, int(math.dist(start[:2], end[:2]) / DAB_GAP) + 4)[:, None]
            yield start * (1 - t) ** 2 + 2 * knot * t * (1 - t) + end * t ** 2


def roads(atlas):
    spans = atlas.cells("bridge", "crossing")
    links = link(atlas.cells("road") + spans)
    open_squares(links)
    for clearing in atlas.cells("clearing"):
        gates = [cell for cell in neighbours(clearing) if cell in links]
        for gate in sorted(gates, key=lambda cell: len(links[cell]))[:1]:
            links[clearing] = [gate]
            links[gate].append(clearing)
    pinned = {*spans, *(cell for span in spans for cell in neighbours(span))}
    spots = ease(links, pinned, 11, 24)
    return list(curves(links, {cell: np.array((*spot, ROAD_HALF_WIDTH)) for cell, spot in spots.items()}))


def rivers(atlas):
    """The runs of every river, and the cell in which each one rises."""
    courses = atlas.cells("river", "bridge")
    links = link(courses)
    ends = [cell for cell in courses if len(links[cell]) == 1]
    mouths = {end: [cell for cell in neighbours(end) if atlas.kind(cell) in ("sea", "lake")][:1] for end in ends}
    springs = [end for end in ends if not mouths[end]]
    outflows = [cell for mouth in mouths.values() for cell in mouth]
    links = link(courses + outflows)
    flowed = dict.fromkeys(springs, 0)
    front = list(springs)
    for cell in front:
        for other in links[cell]:
            if other not in flowed:
                flowed[other] = flowed[cell] + 1
                front.append(other)
    half_widths = {cell: 26 - 13 * .78 ** flowed.get(cell, 9) + 2 * math.sin(sum(cell) * 1.7) for cell in links}
    half_widths |= dict.fromkeys(springs, 27) | dict.fromkeys(outflows, 36)
    spots = ease(links, set(atlas.cells("bridge")), 17, 14)
    knots = {cell: np.array((*spot, half_widths[cell])) for cell, spot in spots.items()}
    return list(curves(links, knots)), springs


def distance_to(runs, xs, ys, limit):
    """For the grid of pixels `xs` by `ys`, the distance to the edge of the nearest run: negative on it."""
    distance = np.full((len(ys), len(xs)), limit, np.float32)
    for run in runs:
        margin = limit + run[:, 2].max()
        left, right = np.searchsorted(xs, (run[:, 0].min() - margin, run[:, 0].max() + margin))
        top, bottom = np.searchsorted(ys, (run[:, 1].min() - margin, run[:, 1].max() + margin))
        if left < right and top < bottom:
            x, y, half_width = run.astype(np.float32).T[:, :, None, None]
            nearest = (np.hypot(xs[left:right] - x, ys[top:bottom, None] - y) - half_width).min(0)
            np.minimum(distance[top:bottom, left:right], nearest, out=distance[top:bottom, left:right])
    return distance
