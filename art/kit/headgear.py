"""Everything a head can wear, by name. Each style is a pair: what is drawn behind the body, and what over the face."""
from kit import hair, hats, tresses
from kit.hair import IRON, full_hair, headband, mane, sheen, side_hair, wild
from kit.helmets import helmet, helmet_back, lames

STYLES = {**hair.STYLES, **tresses.STYLES, **hats.STYLES, "helmet": (helmet_back, helmet)}
SHAVEN = {"topknot", "tuft", "bald", "unbound", "balding", "pillbox", "tea_cap", "mitre"}
ORNAMENTS = ("blades", "moon", "sun", "horns", "fern", "ring", "tall")
