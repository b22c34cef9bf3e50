"""Coloured icons: gauges, currencies, aim marks, map markers and the tutorial's gestures."""

from drawing import (BRASS, BRASS_DARK, BRASS_LIGHT, BRASS_SHEEN, INK, PARCHMENT, WHITE, Drawing, around, circle,
                     group, line, mix, path, polygon, star_points, vertical)
from glyphs import BOLT, DROP, FLAME, GEAR, HEART, SHIELD, SKULL, box, glyph, outline, ring


def shape(d, color):
    """A shaded shape with the dark outline that all coloured icons share."""
    name = "shade" + color[1:]
    return (vertical(name, mix(color, WHITE, 0.3), color, mix(color, INK, 0.25))
            + path(d, INK, stroke=INK, stroke_width=4.4) + path(d, f"url(#{name})"))


def stroke(d, color, width):
    return line(d, INK, width + 4) + line(d, color, width)


def glint(d):
    return line(d, WHITE, 2.2, opacity=0.7)


def skull(color):
    return (shape(SKULL, color) + path(ring(17.5, 22, 4.2) + ring(30.5, 22, 4.2) + "M24 27l2.5 5h-5z", INK)
            + line("M21 41v-5M27 41v-5", INK, 1.8))


def token(color, name):
    """A glyph on a coloured disc."""
    return shape(ring(24, 24, 20.5), color) + group(glyph(name), transform="translate(8.6 8.6) scale(.64)")


def tree(leaves, bark):
    return stroke("M24 28v14", bark, 4) + shape("M24 5l12 7l5 12l-8 9H15l-8-9l5-12z", leaves)


def rock(color, veins=None):
    body = shape("M6 33l5-16l13-8l13 5l6 17l-9 9H14z", color)
    body += path("M11 17l13-8l13 5l-10 9z", WHITE, opacity=0.25) + path("M27 23l10-9l6 17l-9 9z", INK, opacity=0.22)
    if veins:
        body += path("M12 27l6-4l4 6l-6 5zM24 13l6 1l-2 6l-6-2zM30 28l6-3l2 6l-6 4z", veins, stroke=INK,
                     stroke_width=1)
    return body


STAR = outline(star_points(24, 25.5, 21, 10.5, 5))
COIN = (shape(ring(24, 24, 19), "#F2B92E") + circle(24, 24, 14, stroke="#A8741A", stroke_width=1.8)
        + polygon(star_points(24, 24, 10.5, 4, 4), "#A8741A") + glint("M10 19q2-7 9-9"))
MEAT = (stroke("M20 28l-9 9", PARCHMENT, 4.5) + shape(ring(8.5, 35.5, 3.2) + ring(12.5, 39.5, 3.2), PARCHMENT)
        + shape("M16 25C15 12 28 1 38 10s0 24-15 22z", "#D07A35") + glint("M22 18q2-5 7-6"))
LEAF = shape("M9 38C4 18 20 7 41 7c1 22-11 36-32 31z", "#62B043") + line("M7 42C14 31 22 23 32 16", "#25541F", 2.2)
BERRIES = (shape("M24 17C22 8 30 4 38 6c-1 8-7 12-14 11z", "#62B043") + shape(ring(15, 26, 8), "#D8405A")
           + shape(ring(32, 26, 8), "#D8405A") + shape(ring(23, 35, 8), "#D8405A") + glint("M19 33q1-2 3-3"))
CHEST = (shape("M6 39V20q0-10 10-10h16q10 0 10 10v19z", "#9A6636") + line("M14 11v27M34 11v27", BRASS_LIGHT, 3)
         + line("M6 23h36", INK, 2) + shape(box(21, 20, 6, 8, 1.5), "#F2B92E"))
RAFT = (shape(box(6, 34, 36, 7), "#93643A") + stroke("M21 6v27", "#93643A", 2.4)
        + shape("M23 7c11 3 16 11 16 21H23z", PARCHMENT))
HOUSE = shape("M11 22h26v19H11z", "#D9B77A") + shape("M4 24L24 6l20 18z", "#B5552F") + path("M20 29h8v12h-8z", INK)

ICONS = {
    "icon_health": shape(HEART, "#E2453A") + glint("M11 17q1-5 6-5"),
    "icon_hunger": MEAT,
    "icon_thirst": shape(DROP, "#3FAEE8") + glint("M16 30q0 5 5 7"),
    "icon_energy": shape(BOLT, "#FFD234"),
    "icon_armor": shape(SHIELD, "#8FA3B5") + path("M24 5c5 4 10 5 16 5c1 17-5 27-16 33z", INK, opacity=0.2),
    "icon_fire": shape(FLAME, "#F07E26") + path("M24 27c8 6 7 14 0 14s-8-8 0-14z", "#FFE27A"),
    "icon_coin": COIN,
    "icon_black_mark": (shape(outline(star_points(24, 24, 20.5, 18.5, 11)), "#33303A")
                        + circle(24, 24, 15.5, stroke=BRASS, stroke_width=1.2)
                        + group(skull(PARCHMENT), transform="translate(11 11) scale(.54)")),
    "icon_exp": shape(STAR, "#58C6E8") + path("M24 4.5V25.5L44 19l-13.8-2z", WHITE, opacity=0.3),
    "icon_skill": shape("M14 8h20l9 12l-19 22L5 20z", "#58D0A0")
                  + line("M5 20h38M18 20l6 22l6-22l-6-12z", WHITE, 1.3, opacity=0.55),
    "icon_star": shape(STAR, "#F2B92E"),
    "icon_skull": skull(PARCHMENT),
    "icon_ok": token("#58A632", "check"),
    "icon_cross": token("#C8402E", "close"),
    "icon_wait": token("#C98A22", "hourglass"),
    "icon_offer": CHEST,
    "icon_alert": shape(ring(24, 24, 20), "#F2B92E") + line("M24 13v13M24 34.5v.1", INK, 5.5),
    "pointer": shape("M24 5l17 32l-17-8l-17 8z", "#F2C94C"),
    "marker": shape("M16 5h16v17h10L24 43L6 22h10z", "#F2C94C") + glint("M20 9v14"),
    "aim_dot": circle(24, 24, 4.6, INK, opacity=0.5) + circle(24, 24, 3, WHITE),
    "aim_idle": circle(24, 24, 13, stroke=INK, stroke_width=4.6, opacity=0.4)
                + circle(24, 24, 13, stroke=WHITE, stroke_width=2.4) + circle(24, 24, 2.4, WHITE),
    "aim_target": stroke("M7 16V7h9M32 7h9v9M41 32v9h-9M16 41H7v-9M24 24v.1", "#FF6A4A", 3),
    "aim_green": stroke(ring(24, 24, 14) + "M24 4v9M24 35v9M4 24h9M35 24h9", "#86E05A", 2.6),
    "crosshair_part": line("M24 10v28", INK, 9, opacity=0.5) + line("M24 10v28", WHITE, 5),
}

MINIMAP = {
    "pers": shape("M24 5l15 35l-15-8l-15 8z", "#FFF3C4"),
    "enemy": stroke("M8 41l30-32M40 41L10 9", PARCHMENT, 3.5)
             + group(skull("#F0563C"), transform="translate(5 3) scale(.8)"),
    "enemy-death": skull("#B9A29A"), "neutral-death": stroke("M12 12l24 24M36 12L12 36", PARCHMENT, 6),
    "animal": shape("M24 23c6 0 13 10 12 15s-8 2-12 2s-11 3-12-2s6-15 12-15z" + ring(9.5, 22, 4.4) + ring(18, 12, 4.8)
                    + ring(30, 12, 4.8) + ring(38.5, 22, 4.4), "#E0B070"),
    "trader": COIN, "pointer": ICONS["pointer"], "quest": ICONS["icon_alert"], "chest": CHEST, "raft": RAFT,
    "home": HOUSE, "tree": tree("#4FA046", "#93643A"), "ironwood": tree("#3F7F86", "#7A3B34"), "plant": LEAF,
    "pickup": shape(ring(24, 24, 12), "#A6D872"), "food": BERRIES,
    "stone": rock("#9A9EA8"), "copper": rock("#85807C", "#F08A45"), "iron": rock("#6E7480", "#DCE6F0"),
    "coal": rock("#3C3C44"), "sulfur": rock("#D8C438", "#FFF6A0"),
    "fish": shape("M5 24C12 10 28 11 35 21l9-8v22l-9-8C28 37 12 38 5 24z", "#5FB4D8") + circle(14, 22, 2, INK)
            + line("M20 18q3 6 0 12", INK, 1.5, opacity=0.5),
    "scrap": shape(GEAR, "#B0764A") + circle(24, 24, 6, INK),
    "pearl": shape("M24 41L6 27C1 3 47 3 42 27z", "#E6A3B4")
             + line("M24 40L13 15M24 40V11M24 40l11-25", INK, 1.3, opacity=0.4) + shape(ring(24, 33, 8), "#F4F0F6"),
}

# The figure that shows which worn pieces are wearing out; the parts share one canvas, so they stack.
BODY_PARTS = {
    "head": ring(32, 12, 8),
    "torso": "M22 23h20q5 0 6 5l5 23l-6 1l-5-18v19H22V34l-5 18l-6-1l5-23q1-5 6-5z",
    "legs": "M22 56h20l1 26h-8l-3-18l-3 18h-8z",
    "feet": "M21 85h8v8H15q0-4 6-5zM35 85h8v3q6 1 6 5H35z",
    "weapon": "M56 56l-1-8C54 36 56 26 61 18q2 16-1 30l-1 8z",
}

FINGER = (shape("M30 52V15a6.5 6.5 0 0 1 13 0v20c3-5 11-4 12 2c4-4 11-2 11 4c5-3 11 0 11 6v17c0 15-8 24-23 24"
                "c-12 0-17-5-23-14L17 55c-3-7 5-11 9-6z", "#F6E9D0")
          + line("M43 35v11M55 37v10M66 41v8", INK, 2, opacity=0.6))


def medallion(name, color, symbol):
    """A pin that hangs over an island of the world map."""
    return Drawing("Sprites/" + name, 72, 84, BRASS_SHEEN + path("M24 62l12 19l12-19z", BRASS, stroke=INK, stroke_width=2.4)
                   + circle(36, 36, 32, "url(#brass)", stroke=INK, stroke_width=2.4) + shape(ring(36, 36, 25), color)
                   + symbol)


def drawings():
    def icon(resource, body, density=8 / 3):
        return Drawing(resource, 48, 48, body, density=density)

    def placed(body, x, y, scale):
        return group(body, transform=f"translate({x - 24 * scale} {y - 24 * scale}) scale({scale})")

    result = [icon("Sprites/" + name, body) for name, body in ICONS.items()]
    result += [icon("Atlasses/minimapAtlas/" + name, body, 2) for name, body in MINIMAP.items()]
    result += [icon("Atlasses/GameItems/" + name, ICONS[source]) for name, source in (
        ("wait-pb", "icon_wait"), ("green-ok-icon", "icon_ok"), ("red-cross-icon", "icon_cross"),
        ("exp_icon", "icon_exp"))]
    result.append(icon("notify_icon_small", glyph("raft"), 2))
    result += [Drawing("Sprites/body_" + name, 64, 96, path(d, WHITE, stroke=INK, stroke_width=1.6))
               for name, d in BODY_PARTS.items()]

    for level, color in enumerate(("#4E9A2E", "#9AA62A", "#D9921F", "#D05A20", "#A81F2C"), 1):
        pips = (circle(*around(36, 36, 28, 180 + (i - (level - 1) / 2) * 24), 4.6, "#FFF3C4", stroke=INK, stroke_width=2)
                for i in range(level))
        result.append(medallion(f"pin_danger_{level}", color, placed(skull(PARCHMENT), 36, 34, 0.72) + "".join(pips)))
    for name, color, symbol in (("home", "#2A84A8", "home"), ("trade", "#2F9A86", "trade"), ("event", "#7F4BC0", "star"),
                                ("lighthouse", "#2A5FA8", "lighthouse"), ("locked", "#5B5750", "lock")):
        result.append(medallion("pin_" + name, color, placed(glyph(symbol), 36, 36, 0.76)))

    sweep = stroke("M14 24H146M28 11L14 24l14 13M132 11l14 13l-14 13", BRASS_LIGHT, 5)
    ticks = "".join("M{:.1f} {:.1f}L{:.1f} {:.1f}".format(*around(48, 48, 37, a), *around(48, 48, 43, a))
                    for a in range(0, 360, 45))
    result += [
        Drawing("Sprites/gesture_hand", 96, 96, FINGER),
        Drawing("Sprites/gesture_swipe", 160, 48, sweep),
        Drawing("Sprites/gesture_tap", 96, 96, stroke(ring(48, 48, 27) + ticks, BRASS_LIGHT, 3.5)),
        Drawing("Sprites/level_badge", 72, 72, BRASS_SHEEN
                + polygon(star_points(36, 36, 34, 29.5, 12), "url(#brass)", stroke=INK, stroke_width=2.2)
                + circle(36, 36, 24.5, "#1D4F68", stroke=INK, stroke_width=2)
                + circle(36, 36, 22, stroke=BRASS_DARK, stroke_width=1)),
    ]
    return result
