"""Pictures for the shop, the quests and the tutorial, composed from the models."""
from kit import *

from . import clothing, food, resources, tools, treasure
from .chests import HEIGHT, HINGE, chest
from .furniture import skull
from .parts import PAPER, POLE, TURQUOISE, gem, item_icon, log, to_camera, tricorne

SIZE = 256


def heap(*things):
    """Things are (mesh, size, right, back) or (..., up), placed on the ground as the icons' camera sees it."""

    def placed(mesh, size, right, back, up=0.0):
        low, high = mesh.bounds()
        return mesh.grounded().scale(size / max(high - low)).at(euler(y=210) @ V(right, up, back))

    return join(placed(*thing) for thing in things)


def leaning(tool, angle):
    return tool.scale(1.2, 1, 1.2).turn(z=angle).turn(x=12, y=210)


def opened(parts, filling, angle=-70):
    body, lid = parts
    return body + lid.turn(x=angle, about=HINGE) + filling.at(0, HEIGHT, 0)


def hoard(piece, colour, count=26):
    """Fills an open chest."""
    mound = ball(1, colour, 10, 6).scale(0.45, 0.16, 0.27).at(0, -0.02, 0).vary(0.2)

    def spilt(i):
        reach, angle = sqrt((i + 0.5) / count), i * 2.4
        return piece.turn(uniform(0, 35), 0, uniform(-25, 25)).at(
            0.4 * reach * cos(angle), 0.16 - 0.12 * reach**2, 0.23 * reach * sin(angle)
        )

    return mound + join(spilt(i) for i in range(count))


def shop_pictures():
    coin, mark = treasure.coin(), treasure.black_mark()
    flat_mark = mark.turn(x=-90).at(0, 0.02, 0)
    stack = treasure.coin_stack
    yield "shop_food", heap(
        (food.food_meat_fried(), 0.7, 0.25, 0.15),
        (food.food_fish_raw(), 0.85, -0.22, 0.2),
        (food.food_coconut(), 0.75, 0.28, -0.3),
        (food.food_meat_raw(), 0.68, -0.25, -0.3),
    )
    yield "shop_timber", heap(
        (resources.res_wood(), 1, 0.15, 0.4),
        (resources.res_plank(), 0.95, -0.3, -0.3),
        (resources.res_rope(), 0.55, 0.45, -0.45),
    )
    copper, iron = resources.ingot(COPPER, GOLD), resources.ingot(IRON, STEEL)
    bars = join(
        bar.turn(y=90).at(x, y, 0)
        for bar, x, y in (
            (iron, -0.19, 0),
            (copper, 0, 0),
            (iron, 0.19, 0),
            (copper, -0.095, 0.104),
            (iron, 0.095, 0.104),
            (copper, 0, 0.208),
        )
    )
    yield "shop_metal", heap((bars, 1, -0.05, 0.2), (resources.res_nails(), 0.5, 0.42, -0.5))
    yield "shop_gear", heap(
        (leaning(tools.tool_axe_copper(), -32), 1, 0.3, 0.3),
        (leaning(tools.weapon_sword_copper(), 35), 1.05, -0.25, 0.42),
        (clothing.armor_hat_copper(), 0.6, 0, -0.2),
    )
    yield "shop_medicine", heap(
        (resources.res_herb(), 0.85, -0.25, 0.4, 0.1),
        (food.food_tea(), 0.85, 0.28, 0.1),
        (food.med_bandage(), 0.65, -0.22, -0.3),
    )
    yield "shop_starter", heap(
        (leaning(tools.tool_axe_iron(), -22), 1.05, 0.38, 0.35),
        (clothing.bag_leather(), 0.9, -0.1, 0.1),
        (food.food_meat_fried(), 0.48, 0.35, -0.4),
        (food.food_water(), 0.55, -0.48, -0.3),
    )
    purse = resources.sack(rgb("#9A3A34"), GOLD) + hoard(coin, GOLD, 12).scale(0.3, 0.45, 0.45).at(0, 0.25, 0)
    yield "shop_coins_small", heap(
        (purse, 0.9, -0.15, 0.25),
        (stack(5), 0.3, 0.42, -0.05),
        (treasure.coin_face().turn(x=-20, y=25), 0.34, 0.1, -0.35),
        (stack(2), 0.3, -0.35, -0.35),
    )
    yield "shop_coins_large", opened(chest(WOOD_RED, GOLD, GOLD, RED), hoard(coin, GOLD, 34)) + join(
        stack(n).scale(1.2).at(x, 0, z)
        for n, x, z in ((7, 0.62, 0.25), (4, 0.42, 0.47), (2, -0.1, 0.47), (5, -0.35, 0.46))
    )
    yield "shop_marks_small", heap((stack(3, flat_mark), 0.7, 0.25, 0.25), (mark.turn(x=-20, y=15), 0.72, -0.2, -0.25))
    yield "shop_marks_large", opened(chest(COAL, IRON, STEEL, RED), hoard(flat_mark.scale(0.7), COAL, 14)) + mark.scale(
        1.3
    ).turn(x=-15, y=20).at(0.42, 0.2, 0.52)
    book = (
        box(0.34, 0.44, 0.07, PAPER)
        + box(0.38, 0.48, 0.02, WOOD_RED, 0.006).at(0, 0, 0.045)
        + box(0.38, 0.48, 0.02, WOOD_RED).at(0, 0, -0.045)
    )
    book += treasure.quest_compass().turn(y=-10).turn(x=25).scale(0.6, 0.6, 0.3).at(0, 0, 0.06) + box(
        0.03, 0.48, 0.11, LEATHER_DARK
    ).at(0.185, 0, 0)
    yield "shop_logbook", heap(
        (treasure.page().turn(z=22).turn(x=-15, y=25), 0.9, 0.3, 0.3, 0.1),
        (treasure.page().turn(z=-14).turn(x=-15, y=25), 0.9, -0.28, 0.4, 0.1),
        (book.turn(x=-18, y=10), 0.85, 0, -0.2),
    )
    for box_of_luck in (treasure.lootbox_common, treasure.lootbox_rare, treasure.lootbox_mythical):
        yield box_of_luck.__name__, box_of_luck()
    yield "trader_reward_icon", trader_reward()


def trader_reward():
    jewels = join(
        gem(0.085, colour).turn(x=-50).at(x, 0.17, z)
        for colour, x, z in ((RED, -0.2, 0.14), (TURQUOISE, 0.18, 0.14), (PURPLE, 0, 0.03))
    )
    return opened(chest(rgb("#1F8F94"), GOLD, GOLD, RED), hoard(treasure.coin(), GOLD, 18) + jewels, -50)


@asset
def shop():
    for name, mesh in shop_pictures():
        icon(f"Atlasses/ShopIcons/{name}", mesh, SIZE)
    item_icon("trader_reward", trader_reward())


@asset
def quest_icons():
    deck = join(log((x, 0, -0.9), (x, 0, 0.9), 0.14, POLE) for x in (-0.54, -0.27, 0, 0.27, 0.54))
    sail = sheet(
        lambda u, v: ((u - 0.5) * (1.5 - 0.3 * v), 0.55 + 1.15 * v, 0.08 + 0.25 * sin(pi * v) + 0.1 * sin(pi * u)),
        5,
        4,
        lambda i, j: RED if i % 2 else CLOTH,
    )
    rigging = (
        log((0, 0, 0), (0, 2, 0), 0.05)
        + log((-0.7, 1.7, 0.08), (0.7, 1.7, 0.08), 0.04)
        + join(log((-0.72, 0.16, z), (0.72, 0.16, z), 0.05, ROPE) for z in (-0.6, 0.6))
    )
    item_icon("quest_raft", deck + sail + rigging)

    item_icon("quest_pirate", (skull() + tricorne(rgb("#3A3440")).at(0, 0.035, 0)).turn(x=-20, y=18))

    tower = lathe(
        [(0.46 - 0.035 * i, 0.34 * i) for i in range(5)] + [(0.48, 1.42), (0.48, 1.5)],
        [WHITE, RED, WHITE, RED, IRON_DARK, IRON_DARK],
        10,
    )
    lantern = (
        cylinder(0.26, 0.36, FLAME).glow()
        + box(0.04, 0.36, 0.04, IRON_DARK).at(0, 0.18, 0.26).around(4)
        + cone(0.42, 0.32, RED, 8).at(0, 0.36, 0)
    )
    rocks = join(blob((0.36, 0.24, 0.32), ROCK, 10).at(0, -0.05, 0.45).turn(y=60 * i) for i in range(6)).vary()
    item_icon(
        "quest_lighthouse",
        tower + lantern.at(0, 1.5, 0) + rocks + box(0.2, 0.3, 0.06, WOOD_DARK).at(0, 0.28, 0.42).turn(y=36),
    )


@asset
def tutorial_pictures():
    sparkle = extrude(
        [(r * sin(i * pi / 4), r * cos(i * pi / 4)) for i, r in enumerate((1, 0.28) * 4)], 0.05, rgb("#B8FFF4")
    )
    sparkles = join(
        to_camera(sparkle.scale(size)).at(at)
        for size, at in ((0.13, (-0.56, 0.78, 0.4)), (0.09, (0.62, 0.72, 0.25)), (0.07, (-0.2, 0.56, 0.45)))
    )
    light = (box(0.88, 0.02, 0.5, TURQUOISE).at(0, -0.02, 0) + sparkles.at(0, -HEIGHT, 0)).glow()
    icon("Tutorial/chest", opened(chest(WOOD, WOOD_DARK, BRASS), light, -20), SIZE)
    icon("Tutorial/amulet", treasure.amulet(), SIZE)
