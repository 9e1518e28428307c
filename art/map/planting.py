"""Decides where every mountain, tree, house, bridge and boat stands."""
import math
import random

import numpy as np

from map import highlands, woods, works
from map.atlas import CELL, RANGE, centre, patches
from map.fields import STEP, at
from map.stamps import Scatter

MOUNTAIN_SIZES = (170, 135, 105, 80, 60, 44)
OVERHANG = 24  # how far a summit may rise over the open ground behind it


def spots(atlas, kinds, per_side, rng):
    """Points strewn over the cells of some kinds, `per_side` squared to a cell, in random order."""
    points = [((column + (i + rng.random()) / per_side) * CELL, (row + (j + rng.random()) / per_side) * CELL)
              for column, row in atlas.cells(*kinds) for i in range(per_side) for j in range(per_side)]
    rng.shuffle(points)
    return points


def kind_at(atlas, x, y):
    return atlas.kind((int(x // CELL), int(y // CELL)))


def fits(survey, x, y, w):
    """Whether a mountain would keep to ground that really blocks the way."""
    h = w * highlands.ASPECT
    tests = ((-.8, 0, 12), (.8, 0, 12), (0, 0, 0), (-.5, .5, 18), (.5, .5, 18), (0, .5, 0), (0, 1, OVERHANG))
    return all(at(survey.highland, x + u * w, y - v * h) > -slack for u, v, slack in tests)


def raise_ranges(survey, scatter, rng):
    """The largest mountains go in first; smaller ones fill what is still bare."""
    covered = np.zeros(survey.highland.shape, bool)
    candidates = spots(survey.atlas, RANGE, 4, rng)
    for w in MOUNTAIN_SIZES:
        half, tall = round(w / STEP), round(w * highlands.ASPECT / STEP)
        silhouette = np.abs(np.arange(-half, half + 1)) <= np.linspace(0, half, tall)[:, None]
        for x, y in candidates:
            column, row = int(x / STEP), int(y / STEP)
            window = covered[row - tall:row, column - half:column + half + 1]
            if window[silhouette].mean() < .56 and fits(survey, x, y, w):
                window |= silhouette
                snowy = w > 55 and kind_at(survey.atlas, x, y - w * .6) == "peak"
                scatter.add(x, y, highlands.mountain, rng.randrange(9), w, snowy)


def raise_springs(survey, scatter):
    """A river that sets out northwards has its fall on the side of the crag that we cannot see."""
    for i, (column, row) in enumerate(survey.springs):
        x, y = centre((column, row))
        if survey.atlas.kind((column, row - 1)) in ("river", "bridge"):
            scatter.add(x, y + 34, highlands.mountain, i, 54, False)
        else:
            scatter.add(x, y - 12, highlands.spring, i)


def raise_volcanoes(survey, scatter):
    """Each patch of volcano is one cone; only a great one holds snow."""
    for i, patch in enumerate(patches(survey.atlas.cells("volcano"))):
        (left, top), (right, bottom) = np.min(patch, 0) * CELL, (np.max(patch, 0) + 1) * CELL
        scatter.add((left + right) / 2, bottom - 16, highlands.volcano, i,
                    int(right - left) // 2 + 12, int(bottom - top) - 4, len(patch) > 6)


def build_bridges(survey, scatter):
    atlas = survey.atlas
    for column, row in atlas.cells("bridge"):
        scatter.add(*centre((column, row)), works.bridge, 0, bool(atlas.kind((column, row - 1)) == "river"))
    for patch in patches(atlas.cells("crossing")):
        column, row = patch[0]
        x, y = np.mean([centre(cell) for cell in patch], 0)
        across = bool(atlas.kind((column - 1, row)) == "road")
        scatter.add(x, y, works.boat_bridge, 0, across, len(patch) * CELL // 2 + 28)


def is_open(survey, x, y, room, tall):
    """Whether something `tall` pixels high can stand here, `room` pixels from any road, water, range or place."""
    return (at(survey.shore, x, y) > room and at(survey.highland, x, y) < 4 and at(survey.place, x, y - 10) > 62 + room
            and min(at(survey.road, x, y), at(survey.road, x, y - tall), at(survey.river, x, y - tall)) > room)


class Spacing:
    """Keeps things from crowding one another."""

    def __init__(self):
        self.taken = {}

    def claim(self, x, y, radius):
        column, row = int(x // CELL), int(y // CELL)
        near = (other for i in (-1, 0, 1) for j in (-1, 0, 1) for other in self.taken.get((column + i, row + j), ()))
        if any(math.hypot(x - ox, (y - oy) * 1.3) < radius + other_radius for ox, oy, other_radius in near):
            return False
        self.taken.setdefault((column, row), []).append((x, y, radius))
        return True


def tree_for(survey, x, y, rng):
    """Pines by the sea, cedars under the ranges and in the north, and elsewhere stands of broad leaves or bamboo."""
    northness = 1 - y / (survey.coast.shape[0] * STEP)
    stand = at(survey.drift, x, y) + rng.uniform(-.3, .3)
    if at(survey.coast, x, y) < 60:
        return (woods.pine,)
    if stand + northness * .6 + .5 * (at(survey.highland, x, y) > -60) > .42:
        return (woods.cedar,)
    if at(survey.ripple, x, y) > .62 and rng.random() < .7:
        return woods.broadleaf, woods.MAPLE if at(survey.meadow, x, y) + northness > .5 else woods.CHERRY
    if stand < -.55 and northness < .5:
        return (woods.bamboo,)
    return woods.broadleaf, rng.choice((woods.GREEN, woods.GREEN, woods.OLIVE))


def plant_lowlands(survey, scatter, rng):
    atlas, spacing = survey.atlas, Spacing()

    def plant(x, y, radius, draw, *details, room=10, tall=24):
        if is_open(survey, x, y, room, tall) and spacing.claim(x, y, radius):
            scatter.add(x, y, draw, rng.randrange(10), *details)

    for x, y in spots(atlas, ("hills",), 2, rng):
        if at(survey.shore, x, y - 10) > 44 and at(survey.paddy, x, y) < -.7:
            plant(x, y, 33, highlands.hill, room=30, tall=14)
    for x, y in spots(atlas, ("plain", "road", "paddy", "forest", "river"), 5, rng):
        forest, paddy, chance = at(survey.forest, x, y), at(survey.paddy, x, y), rng.random()
        by_road = at(survey.road, x, y) < 34
        if forest > .05:
            plant(x, y, 11.5, *tree_for(survey, x, y, rng), room=14)
        elif paddy > -.45:
            continue
        elif paddy > -.85 and chance < .1 or by_road and at(survey.meadow, x, y) < -.75 and chance < .12:
            plant(x, y, 22, works.farmhouse, room=17, tall=14)
        elif at(survey.river, x, y) < 18 and chance < .3:
            plant(x, y, 12, woods.reeds, room=3, tall=10)
        elif (by_road or at(survey.coast, x, y) < 45) and at(survey.drift, x, y) > .42 and chance < .3:
            plant(x, y, 15, woods.pine, room=15)
        elif at(survey.ripple, x, y) > .8 and chance < .3:
            plant(x, y, 11, *tree_for(survey, x, y, rng))
        elif chance > .945:
            plant(x, y, 14, woods.grass, room=16, tall=0)


def launch_boats(survey, scatter, rng):
    spacing = Spacing()
    for x, y in spots(survey.atlas, ("sea", "lake"), 1, rng):
        depth, chance = -at(survey.coast, x, y), rng.random()
        if not 26 < depth < 170 or min(at(survey.road, x, y), at(survey.road, x, y - 40)) < 45:
            continue
        if depth < 60 and chance < .075 and spacing.claim(x, y, 40):
            scatter.add(x, y, highlands.reef, rng.randrange(8))
        elif depth > 75 and chance < .035 and spacing.claim(x, y, 40):
            scatter.add(x, y, works.ship, rng.randrange(6))


def plant_all(survey):
    scatter = Scatter()
    raise_ranges(survey, scatter, random.Random(1))
    raise_springs(survey, scatter)
    raise_volcanoes(survey, scatter)
    build_bridges(survey, scatter)
    plant_lowlands(survey, scatter, random.Random(2))
    launch_boats(survey, scatter, random.Random(3))
    return scatter
