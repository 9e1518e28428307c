"""The walking map, printed in square chunks from the `terrain` layer."""
import io
from functools import cache

from kit.press import DATA, run_all, write
from map import ground
from map.atlas import CHUNK, CHUNK_CELLS, OPEN_SEA, lay_ground, read_atlas
from map.fields import STEP
from map.planting import plant_all
from map.survey import Survey

FOLDER = "Images/Map/Ground"


@cache
def surveyed():
    return Survey(read_atlas())


@cache
def planted():
    return plant_all(surveyed())


def chunk_name(column, row):
    left, top, side = column * CHUNK // STEP, row * CHUNK // STEP, CHUNK // STEP
    near_land = surveyed().coast[top:top + side, left:left + side].max() > -ground.SHELF
    return f"{column:02}_{row:02}" if near_land else OPEN_SEA


def draw_chunk(name):
    if name == OPEN_SEA:
        return ground.on_paper(ground.print_open_sea())
    left, top = (int(index) * CHUNK for index in name.split("_"))
    sheet = ground.print_ground(surveyed(), left, top)
    planted().print_on(sheet, left, top)
    return ground.on_paper(sheet)


def print_chunk(name):
    out = io.BytesIO()
    draw_chunk(name).save(out, "JPEG", quality=87, optimize=True, subsampling=0)
    write(f"{FOLDER}/{name}.jpg", out.getvalue())


def print_chunks():
    rows, columns = (count // CHUNK_CELLS for count in surveyed().atlas.terrain.shape)
    chunks = [[chunk_name(column, row) for column in range(columns)] for row in range(rows)]
    names = {name for row in chunks for name in row}
    planted()  # before the workers fork, so that they share it
    run_all(print_chunk, sorted(names))
    for stale in (DATA / FOLDER).glob("*.jpg"):
        if stale.stem not in names:
            stale.unlink()
    lay_ground(chunks)
