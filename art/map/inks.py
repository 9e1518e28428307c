"""The map's colours."""
from kit.palette import ASAGI, BARK, GOLD, INDIGO, MOSS, OCHRE, PINE, PRUSSIAN, SUMI, WASHI, dark, mix, pale

DEEP = mix(INDIGO, PRUSSIAN, .6)
SHALLOW = mix(PRUSSIAN, ASAGI, .8)
SAND = pale(OCHRE, .62)
TRACK = pale(OCHRE, .58)
GRASS = mix(mix(MOSS, WASHI, .27), OCHRE, .12)
DRY_GRASS = mix(mix(GOLD, WASHI, .3), MOSS, .3)
LUSH_GRASS = mix(MOSS, PINE, .13)
SCREE = mix(mix(OCHRE, MOSS, .45), PINE, .48)
MALACHITE = mix(mix(PINE, ASAGI, .26), MOSS, .16)
AZURITE = mix(PRUSSIAN, PINE, .25)
KEY = mix(SUMI, INDIGO, .3)
TIMBER = mix(BARK, OCHRE, .42)
TRUNK = dark(BARK, .3)
THATCH = mix(mix(OCHRE, BARK, .3), WASHI, .18)
