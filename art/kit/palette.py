"""The game's colours, as linear RGB."""


def rgb(code):
    """Linear colour of an sRGB code such as "#7FB347"."""
    channels = (int(code[i:i + 2], 16) / 255 for i in (1, 3, 5))
    return tuple(c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in channels)


def mix(a, b, t):
    t = min(1.0, max(0.0, t))
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def shade(colour, factor):
    return tuple(min(1.0, c * factor) for c in colour)


SAND, SAND_WET = rgb("#E9D7A5"), rgb("#C9B27F")
GRASS, GRASS_DRY = rgb("#7FB347"), rgb("#B5B85A")
LEAF, LEAF_LIGHT, LEAF_DARK = rgb("#3E8A45"), rgb("#6DB84E"), rgb("#2A6A3E")
BARK, BARK_DARK, SOIL = rgb("#7A5434"), rgb("#553923"), rgb("#5E4430")
ROCK, ROCK_LIGHT, ROCK_DARK = rgb("#8B8F98"), rgb("#B4B6B8"), rgb("#5F646F")
SHALLOWS, DEEP_SEA, SKY = rgb("#4FD1C5"), rgb("#14608F"), rgb("#9AD4F5")

WOOD, WOOD_LIGHT, WOOD_DARK = rgb("#B07F4A"), rgb("#DDB57A"), rgb("#6E4729")
WOOD_RED, DRIFTWOOD, BAMBOO = rgb("#8E4A2C"), rgb("#A79880"), rgb("#C6B562")
ROPE, STRAW, CLOTH = rgb("#D6BC84"), rgb("#DDB95C"), rgb("#E8DEC4")
LEATHER, LEATHER_DARK, HIDE = rgb("#96582F"), rgb("#57341F"), rgb("#BE8C58")
CLAY, BRICK, COAL = rgb("#C4794C"), rgb("#AE5A3E"), rgb("#2F3036")
COPPER, VERDIGRIS = rgb("#DD8449"), rgb("#55B39A")
IRON, IRON_DARK, STEEL, RUST = rgb("#97A3B0"), rgb("#4B535F"), rgb("#DCE6EE"), rgb("#9A5230")
BRASS, GOLD = rgb("#C9A24B"), rgb("#F8C83E")
BONE, SKIN, MEAT = rgb("#EFE6CE"), rgb("#DDA077"), rgb("#CF4C4C")

WHITE, BLACK = rgb("#F6F3EA"), rgb("#1F1D20")
RED, ORANGE, YELLOW = rgb("#C63A32"), rgb("#F08A2C"), rgb("#F6D54A")
GREEN, BLUE, NAVY = rgb("#4CB052"), rgb("#3B82D0"), rgb("#2A4170")
PURPLE, PINK = rgb("#8A4CC4"), rgb("#EE7FA4")
FLAME, EMBER, WATER = rgb("#FFD75A"), rgb("#FF6E22"), rgb("#5BC4EA")
