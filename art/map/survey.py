"""Everything about the lie of the land that is worked out once for the whole map."""
import numpy as np

from map import ways
from map.atlas import RANGE, WATER
from map.fields import STEP, blur, noise, outline, rounded, spread

WAY_REACH = 48


class Survey:
    """`coast`, `highland` and `lake` are positive inside; `road`, `river` and `place` are distances in pixels."""

    def __init__(self, atlas):
        self.atlas = atlas
        self.coast = outline(~atlas.mask(*WATER), .2, 1)
        self.highland = outline(atlas.mask(*RANGE, "volcano"), .15, 3)
        shape = self.coast.shape
        self.lake = spread(blur(atlas.mask("lake").astype(np.float32), .6))
        self.forest = rounded(atlas.mask("forest"), .6) + .4 * noise(shape, 5, 5)
        self.paddy = rounded(atlas.mask("paddy"), .6)
        self.meadow = noise(shape, 34, 6) + .5 * noise(shape, 13, 7) + .14 * noise(shape, 4, 8)
        self.drift = noise(shape, 17, 9)
        self.ripple = noise(shape, 5, 10)
        self.fleck = noise(shape, 1.5, 11)

        self.road_runs = ways.roads(atlas)
        self.river_runs, self.springs = ways.rivers(atlas)
        ys, xs = ((np.arange(count, dtype=np.float32) + .5) * STEP for count in shape)
        self.road = ways.distance_to(self.road_runs, xs, ys, WAY_REACH)
        self.river = ways.distance_to(self.river_runs, xs, ys, WAY_REACH)
        self.place = ways.distance_to([np.array([(x, y, 0)]) for x, y in atlas.places], xs, ys, 200)
        self.shore = np.minimum(self.coast, np.where(self.river < WAY_REACH, self.river, np.inf))
