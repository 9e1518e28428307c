"""Reads the terrain and places of MainMap.tmx, and writes its `ground` layer back."""
import re
import xml.etree.ElementTree as ET
from dataclasses import dataclass

import numpy as np

from kit.press import DATA, write

MAP_FILE = "Maps/MainMap.tmx"
CELL = 80
CHUNK_CELLS = 8
CHUNK = CELL * CHUNK_CELLS
OPEN_SEA = "sea"

WATER = ("sea", "lake", "crossing")
RANGE = ("mountain", "peak")


@dataclass
class Atlas:
    terrain: np.ndarray  # the name of each cell's kind, by [row, column]
    regions: np.ndarray  # each cell's region, 0 where nobody can walk
    places: list         # the centre, in pixels, of every castle, town and landmark

    def mask(self, *kinds):
        return np.isin(self.terrain, kinds)

    def cells(self, *kinds):
        return [(int(column), int(row)) for row, column in np.argwhere(self.mask(*kinds))]

    def kind(self, cell):
        return self.terrain[cell[1], cell[0]]


def centre(cell):
    return (cell[0] + .5) * CELL, (cell[1] + .5) * CELL


def neighbours(cell):
    column, row = cell
    return (column + 1, row), (column - 1, row), (column, row + 1), (column, row - 1)


def patches(cells):
    """Split cells into the groups that touch side to side."""
    left = set(cells)
    while left:
        patch = [min(left)]
        left.remove(patch[0])
        for cell in patch:
            joined = [other for other in neighbours(cell) if other in left]
            left.difference_update(joined)
            patch += joined
        yield patch


def read_tiles(root, name, meaning):
    tile_set = root.find(f"tileset[@name='{name}']")
    return {int(tile_set.get("firstgid")) + int(tile.get("id")): meaning(tile) for tile in tile_set.iter("tile")}


def read_layer(root, name, meanings, empty):
    gids = root.find(f"layer[@name='{name}']/data").text.split(",")
    return np.array([meanings.get(int(gid), empty) for gid in gids]).reshape(-1, int(root.get("width")))


def read_atlas():
    root = ET.parse(DATA / MAP_FILE).getroot()
    kinds = read_tiles(root, "terrain", lambda tile: tile.get("type") or tile.get("class"))
    regions = read_tiles(root, "regions", lambda tile: int(tile.find(".//property[@name='region_id']").get("value")))
    places = [(float(place.get("x")), float(place.get("y"))) for place in root.iter("object")]
    return Atlas(read_layer(root, "terrain", kinds, "sea"), read_layer(root, "enemyField", regions, 0), places)


def lay_ground(chunks):
    """Rewrite the `ground` tile set and layer. `chunks` holds rows of picture names; the tile set must be the last."""
    text = (DATA / MAP_FILE).read_text()
    first = int(ET.fromstring(text).find("tileset[@name='ground']").get("firstgid"))
    names = list(dict.fromkeys([OPEN_SEA] + [name for row in chunks for name in row]))
    tiles = "".join(f'  <tile id="{i}">\n   <image width="{CHUNK}" height="{CHUNK}" '
                    f'source="../Images/Map/Ground/{name}.jpg"/>\n  </tile>\n' for i, name in enumerate(names))
    tile_set = (f'name="ground" tilewidth="{CHUNK}" tileheight="{CHUNK}" tilecount="{len(names)}" columns="0">\n'
                f"{tiles} </tileset>")
    gids = np.zeros((len(chunks) * CHUNK_CELLS, len(chunks[0]) * CHUNK_CELLS), int)
    # Tiled stands a large tile on the bottom left corner of its cell.
    gids[CHUNK_CELLS - 1::CHUNK_CELLS, ::CHUNK_CELLS] = [[first + names.index(name) for name in row] for row in chunks]
    rows = ",\n".join(",".join(map(str, row)) for row in gids)
    text = re.sub(r'name="ground" tilewidth.*?</tileset>', tile_set, text, count=1, flags=re.S)
    text = re.sub(r'(<layer [^>]*name="ground".*?"csv">).*?</data>', rf"\1\n{rows}\n</data>", text, count=1, flags=re.S)
    write(MAP_FILE, text.encode())
