"""Panels, buttons, cells, bars and the other pieces that screens are put together from."""

import random

from drawing import (BRASS, BRASS_DARK, BRASS_LIGHT, BRASS_SHEEN, INK, PARCHMENT, WHITE, Drawing, around, blur,
                     circle, group, horizontal, line, mix, path, polygon, radial, rect, rivet, tag, vertical)

BUTTON_COLORS = {"green": "#5C9E35", "red": "#B5412F", "wood": "#7A5836", "gold": "#D39A26", "blue": "#2A84A8"}
RARITY_COLORS = {"green": "#6FCB4A", "blue": "#47A6F0", "purple": "#B56CF0"}
RIBBON_COLORS = {"Profit": "#4E9A2E", "Limited": "#7F4BC0", "Hot": "#D9661F", "Sale": "#C23434"}


def sliced(name, width, height, border, *parts):
    border = border if isinstance(border, tuple) else (border,) * 4
    return Drawing("Sprites/" + name, width, height, "".join(parts), border)


def plain(name, width, height, *parts, density=2):
    return Drawing("Sprites/" + name, width, height, "".join(parts), density=density)


def grain(x, y, width, height, count, seed, strength=1):
    """Long thin streaks, which still read as wood when a frame is stretched."""
    dice = random.Random(seed)
    streaks = ""
    for _ in range(count):
        length = dice.uniform(0.15, 0.6) * width
        left, top = x + dice.uniform(0, width - length), y + dice.uniform(0, height)
        streaks += path(f"M{left:.1f} {top:.1f}q{length / 2:.1f} {dice.uniform(0.6, 1.8):.1f} {length:.1f} 0"
                        f"q{-length / 2:.1f} {dice.uniform(-0.8, 0):.1f} {-length:.1f} 0z",
                        dice.choice(["#000000", "#000000", "#C8A878"]),
                        opacity=round(dice.uniform(0.04, 0.11) * strength, 3))
    return streaks


def window():
    size = 240
    bracket = (path("M3 26V11q0-8 8-8h15l-4 6H13q-4 0-4 4v9z", "url(#brass)", stroke=INK, stroke_width=1)
               + rivet(7.6, 7.6, 1.7))
    corners = (f"translate({size * (x < 0)} {size * (y < 0)}) scale({x} {y})" for x in (1, -1) for y in (1, -1))
    return sliced("window", size, size, 28, BRASS_SHEEN, vertical("wood", "#352E26", "#2B2620", "#231E19"),
                  rect(2, 2, size - 4, size - 4, 10, "url(#wood)", fill_opacity=0.975, stroke=INK, stroke_width=3),
                  grain(8, 10, size - 16, size - 20, 120, 3, 0.75),
                  rect(4.5, 4.5, size - 9, size - 9, 8, stroke=BRASS, stroke_width=2),
                  rect(7, 7, size - 14, size - 14, 6, stroke=INK, stroke_width=2, opacity=0.5),
                  *(group(bracket, transform=corner) for corner in corners))


def header():
    plank = "M14 5H266l9 7l-5 9l7 10l-6 9l4 9l-9 7H14l-9-7l4-9l-6-9l7-10l-5-9z"
    lashing = "".join(line(f"M{x} 4q-3 26 0 53", INK, 6) + line(f"M{x} 4q-3 26 0 53", "#CDB27A", 3.4)
                      for x in (24, 29.5))
    return sliced("header", 280, 64, (40, 0, 40, 0), vertical("plank", "#8A6239", "#6B492A", "#53371F"),
                  path(plank, INK, opacity=0.45, transform="translate(0 5)"),
                  path(plank, "url(#plank)", stroke=INK, stroke_width=2.5), grain(14, 9, 252, 43, 34, 8, 2),
                  line("M15 8H265", "#C79A5E", 1.5, opacity=0.7), lashing,
                  group(lashing, transform="translate(280 0) scale(-1 1)"))


def button(name, color, pressed):
    """A slab with a lip under it; pressing sinks the face onto the lip."""
    sink = 3 if pressed else 0
    face = mix(color, INK, 0.2) if pressed else color
    return sliced(name, 120, 64, (16, 20, 16, 18),
                  vertical("face", mix(face, "#FFF6C8", 0.2), face, mix(face, INK, 0.14)),
                  rect(1.2, 1.2 + sink, 117.6, 61.6 - sink, 12, mix(color, INK, 0.55), stroke=INK, stroke_width=2.4),
                  rect(2.5, 2.5 + sink, 115, 54, 10.5, "url(#face)"), grain(10, 10 + sink, 100, 40, 12, 5, 1.1),
                  rect(3.4, 3.4 + sink, 113.2, 52.2, 9.8, stroke=mix(face, "#FFF6C8", 0.45), stroke_width=1.4,
                       opacity=0.7))


def round_button(name, color, opacity, pressed=False):
    rim = 4 if opacity == 1 else 3
    face = mix(color, BRASS, 0.3) if pressed else color
    return plain(name, 112, 112, BRASS_SHEEN,
                 radial("face", mix(face, "#FFF6C8", 0.16), face, mix(face, INK, 0.4), cy=0.36, r=0.66),
                 circle(56, 56, 51, "url(#face)", opacity=opacity),
                 circle(56, 56, 52, stroke=INK, stroke_width=rim + 3.5, opacity=0.75),
                 circle(56, 56, 52, stroke="url(#brass)", stroke_width=rim),
                 circle(56, 56, 46, stroke=PARCHMENT, stroke_width=1, opacity=0.16))


def cell(name, top, bottom, edge, width=1.5):
    return sliced(name, 64, 64, 14, vertical("well", top, bottom),
                  rect(1, 1, 62, 62, 9, "url(#well)", stroke=INK, stroke_width=2),
                  rect(2.5, 2.5, 59, 59, 7.5, stroke=edge, stroke_width=width))


def glowing_frame(resource, color, wash):
    return Drawing(resource, 64, 64, "".join([
        blur("soft", 2.5), vertical("wash", (0, color, 0), (0.45, color, 0), (1, color, wash)),
        tag("clipPath", rect(2, 2, 60, 60, 8, WHITE), id="inside"), rect(2, 2, 60, 60, 8, "url(#wash)"),
        group(rect(2, 2, 60, 60, 8, stroke=color, stroke_width=5, filter="url(#soft)", opacity=0.65),
              clip_path="url(#inside)"),
        rect(2.2, 2.2, 59.6, 59.6, 8, stroke=color, stroke_width=2.4)]), (16,) * 4)


def ribbon(resource, color):
    cloth = "M2 4H158l-10 16l10 16H2l10-16z"
    return Drawing(resource, 160, 42, "".join([
        vertical("cloth", mix(color, WHITE, 0.2), color, mix(color, INK, 0.25)),
        path(cloth, INK, opacity=0.4, transform="translate(0 3)"),
        path(cloth, "url(#cloth)", stroke=INK, stroke_width=2),
        line("M11 8H149M11 32H149", BRASS_LIGHT, 1, opacity=0.7)]), (20, 0, 20, 0))


def tab(name, top, bottom, edge):
    return sliced(name, 96, 64, 16, vertical("face", top, bottom),
                  rect(1.2, 1.2, 93.6, 61.6, 11, "url(#face)", stroke=INK, stroke_width=2.4),
                  grain(10, 10, 76, 44, 10, 2), rect(3.2, 3.2, 89.6, 57.6, 9, stroke=edge, stroke_width=1.8))


def stick():
    arrows = (polygon([around(90, 90, 78, a), around(90, 90, 66, a + 7), around(90, 90, 66, a - 7)], PARCHMENT,
                      opacity=0.8) for a in range(0, 360, 90))
    return [
        plain("stick_base", 180, 180, radial("dish", (0, INK, 0.12), (0.7, INK, 0.25), (1, INK, 0.5)),
              circle(90, 90, 86, "url(#dish)"), circle(90, 90, 86, stroke=INK, stroke_width=5, opacity=0.4),
              circle(90, 90, 86, stroke=BRASS, stroke_width=2.4, opacity=0.9), *arrows),
        plain("stick_knob", 88, 88, BRASS_SHEEN, radial("cap", "#F4EEDC", "#D6CBAE", "#9C8E6C", cy=0.35, r=0.7),
              circle(44, 46, 41, INK, opacity=0.35), circle(44, 43, 39, "url(#brass)", stroke=INK, stroke_width=2),
              circle(44, 43, 33, "url(#cap)", stroke=BRASS_DARK, stroke_width=1.2),
              circle(44, 43, 19, stroke=BRASS_DARK, stroke_width=1.4, opacity=0.35)),
    ]


def minimap_frame():
    ticks = "".join(rivet(*around(110, 110, 102, a), 1.7) for a in range(45, 360, 45))
    return plain("minimap_frame", 220, 220, BRASS_SHEEN, radial("shade", (0.78, INK, 0), (1, INK, 0.5)),
                 circle(110, 110, 100, "url(#shade)"), circle(110, 110, 102, stroke=INK, stroke_width=12),
                 circle(110, 110, 102, stroke="url(#brass)", stroke_width=8.5),
                 circle(110, 110, 102, stroke="#4A3822", stroke_width=4), ticks,
                 path("M110 1l8 15h-16z", "#D8503A", stroke=INK, stroke_width=1.6))


def drawings():
    result = [
        window(), header(), minimap_frame(), *stick(),
        sliced("panel", 96, 96, 16, vertical("wood", "#332C25", "#25201B"),
               rect(1.2, 1.2, 93.6, 93.6, 11, "url(#wood)", fill_opacity=0.93, stroke=INK, stroke_width=2.4),
               rect(3, 3, 90, 90, 9.2, stroke=BRASS, stroke_width=1.5)),
        sliced("inset", 64, 64, 14, rect(1, 1, 62, 62, 9, INK, fill_opacity=0.55),
               rect(1, 1, 62, 62, 9, stroke="#5A4B37", stroke_width=1.2, opacity=0.6)),
        sliced("card", 96, 96, 16, vertical("wood", "#4D4031", "#382E24"),
               rect(1, 1, 94, 94, 10, "url(#wood)", stroke=INK, stroke_width=2), grain(8, 8, 80, 80, 26, 11, 0.6),
               rect(2.6, 2.6, 90.8, 90.8, 8.5, stroke="#7C6744", stroke_width=1.3)),
        sliced("plate", 48, 48, 14, rect(0.5, 0.5, 47, 47, 12, INK, fill_opacity=0.62)),
        sliced("paper", 96, 96, 18, radial("sheet", "#EFE6CC", "#E6D9B5", "#CDB887", r=0.8),
               rect(1.2, 1.2, 93.6, 93.6, 9, "url(#sheet)", stroke=INK, stroke_width=2.4),
               rect(6, 6, 84, 84, 5, stroke=BRASS_DARK, stroke_width=1, opacity=0.5)),
        sliced("shadow", 96, 96, 44, blur("soft", 8), rect(20, 20, 56, 56, 10, "#000000", filter="url(#soft)")),
        sliced("picture_frame", 48, 48, 12, rect(3, 3, 42, 42, 5, stroke=INK, stroke_width=6),
               rect(3, 3, 42, 42, 5, stroke=BRASS, stroke_width=2)),
        sliced("rounded", 32, 32, 10, rect(0, 0, 32, 32, 8, WHITE)),
        sliced("field", 64, 64, 14, rect(1, 1, 62, 62, 10, "#191511", stroke=INK, stroke_width=2),
               rect(2.5, 2.5, 59, 59, 8.5, stroke=BRASS_DARK, stroke_width=1.6)),
        plain("divider", 240, 4, horizontal("fade", (0, BRASS, 0), (0.2, BRASS, 0.7), (0.8, BRASS, 0.7), (1, BRASS, 0)),
              rect(0, 1.2, 240, 1.6, 0, "url(#fade)")),
        button("button_grey", "#5B5750", False),
        round_button("round", "#2B2620", 0.74), round_button("round_pressed", "#2B2620", 0.9, True),
        round_button("round_grey", "#55524C", 0.74),
        tab("tab", "#3C3329", "#2D261F", "#5E4E37"), tab("tab_on", "#9A6F3A", "#6B492A", BRASS_LIGHT),
        cell("cell", "#1C1814", "#352D24", "#5E4E37"), cell("cell_active", "#4A3D2C", "#65523A", "#9A7F4A"),
        cell("cell_locked", "#171411", "#1D1915", "#332B22"), cell("cell_green", "#26381A", "#41682A", "#7FBF4D"),
        cell("cell_red", "#3A1B15", "#652A20", "#C9604C"), cell("cell_gold", "#54401C", "#8A6826", BRASS_LIGHT, 2.4),
        glowing_frame("Sprites/cell_selected", "#FFE08A", 0.12),
        sliced("bar", 48, 24, 9, rect(1, 1, 46, 22, 7, "#14100C", fill_opacity=0.85, stroke=INK, stroke_width=2),
               rect(1.8, 1.8, 44.4, 20.4, 6.2, stroke=BRASS_DARK, stroke_width=1.2)),
        sliced("bar_fill", 40, 18, 5, vertical("gloss", (0, WHITE, 1), (0.42, "#EDEDED", 1), (0.5, "#D2D2D2", 1),
                                               (1, "#B0B0B0", 1)), rect(0, 0, 40, 18, 4, "url(#gloss)")),
        plain("checkbox", 48, 48, rect(2, 2, 44, 44, 9, "#191511", stroke=INK, stroke_width=3),
              rect(3.5, 3.5, 41, 41, 7.5, stroke=BRASS, stroke_width=2)),
        plain("checkbox_mark", 48, 48, line("M13 25l8 9l15-19", INK, 9), line("M13 25l8 9l15-19", "#8FDB55", 5.5)),
        plain("knob", 44, 44, BRASS_SHEEN, circle(22, 23.5, 20, INK, opacity=0.45),
              circle(22, 21.5, 19, "url(#brass)", stroke=INK, stroke_width=2),
              circle(22, 21.5, 11.5, BRASS, stroke=BRASS_DARK, stroke_width=1.4)),
        plain("badge", 32, 32, vertical("lacquer", "#F0664A", "#B92F20"),
              circle(16, 16, 14, "url(#lacquer)", stroke=INK, stroke_width=2.6),
              circle(16, 16, 12.2, stroke="#FFD9B0", stroke_width=1.2, opacity=0.8)),
        plain("disc", 128, 128, circle(64, 64, 63.5, WHITE)),
        plain("ring", 128, 128, circle(64, 64, 57, stroke=WHITE, stroke_width=12)),
        plain("ring_thin", 128, 128, circle(64, 64, 60, stroke=WHITE, stroke_width=6)),
        plain("glow", 128, 128, radial("light", (0, WHITE, 1), (0.4, WHITE, 0.45), (1, WHITE, 0)),
              circle(64, 64, 64, "url(#light)"), density=1),
        plain("rays", 256, 256, tag("radialGradient", tag("stop", stop_color=WHITE)
                                    + tag("stop", offset=1, stop_color=WHITE, stop_opacity=0), id="light", cx=128,
                                    cy=128, r=128, gradientUnits="userSpaceOnUse"),
              *(polygon([(128, 128), around(128, 128, 130, a - 7), around(128, 128, 130, a + 7)], "url(#light)")
                for a in range(0, 360, 30)), density=1),
        plain("fade", 8, 64, vertical("ramp", (0, WHITE, 0), (1, WHITE, 1)), rect(0, 0, 8, 64, 0, "url(#ramp)")),
        plain("vignette", 256, 144, radial("edge", (0.55, WHITE, 0), (0.8, WHITE, 0.4), (1, WHITE, 0.95), r=0.72),
              rect(0, 0, 256, 144, 0, "url(#edge)"), density=1),
        plain("damage_flash", 256, 144,
              radial("edge", (0.4, "#C01808", 0), (0.75, "#B01408", 0.45), (1, "#700800", 0.95), r=0.7),
              rect(0, 0, 256, 144, 0, "url(#edge)"), density=1),
        ribbon("Sprites/ribbon", "#B5412F"),
    ]
    for name, color in BUTTON_COLORS.items():
        result += [button(f"button_{name}", color, False), button(f"button_{name}_pressed", color, True),
                   round_button(f"round_{name}", color, 1), round_button(f"round_{name}_pressed", color, 1, True)]
    result += [glowing_frame("Atlasses/GameItems/slot-frame-" + name, color, 0.4)
               for name, color in RARITY_COLORS.items()]
    result += [ribbon(f"Atlasses/ShopIcons/{name}_ribbon", color) for name, color in RIBBON_COLORS.items()]
    return result
