"""Everything a head can wear, by name. Each style is a pair: what is drawn behind the body, and what over the face."""
from kit import hair, hats, tresses
from kit.hair import IRON, bald, full_hair, mane, side_hair, wild
from kit.helmets import helmet, helmet_back, lames

STYLES = {**hair.STYLES, **tresses.STYLES, **hats.STYLES, "helmet": (helmet_back, helmet)}
SHAVEN = {"topknot", "tuft", "bald", "unbound", "balding", "pillbox", "tea_cap", "mitre"}
ORNAMENTS = ("blades", "moon", "sun", "horns", "fern", "ring", "tall")

__all__ = ["IRON", "ORNAMENTS", "SHAVEN", "STYLES", "bald", "full_hair", "helmet", "lames", "mane", "side_hair", "wild"]
