"""The press: turns a drawing into a file of the data folder."""
import io
import os
import subprocess
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from PIL import Image

DATA = Path(__file__).resolve().parents[2] / "data"


def pipe(command, data):
    return subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout


def rasterise(svg):
    return pipe(["rsvg-convert", "--unlimited"], svg.encode())


def write(relative, content):
    """Write a file of the data folder, leaving it untouched when nothing changed."""
    target = DATA / relative
    if not target.exists() or target.read_bytes() != content:
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(content)


def print_png(name, svg, colours=256):
    """For whatever has transparency. `name` is a resource path such as "Images/UI/panel"."""
    write(f"{name}.png", pipe(["pngquant", "--floyd=0.4", "--strip", "--speed", "3", str(colours), "-"], rasterise(svg)))


def print_jpeg(name, svg, quality=86):
    """For opaque pictures: smaller, and decoded several times faster."""
    out = io.BytesIO()
    Image.open(io.BytesIO(rasterise(svg))).convert("RGB").save(out, "JPEG", quality=quality, optimize=True, subsampling=0)
    write(f"{name}.jpg", out.getvalue())


def run_all(job, names, wanted=()):
    """Call `job` for each name in parallel; with `wanted`, only for the names that contain one of its words."""
    chosen = [name for name in names if not wanted or any(word in str(name) for word in wanted)]
    with ProcessPoolExecutor(int(os.environ.get("ART_JOBS", os.cpu_count()))) as pool:
        list(pool.map(job, chosen))
