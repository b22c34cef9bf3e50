"""The logo, the window icon and the painted backdrop of the consent and loading screens."""

import math
import random

from drawing import (BRASS_SHEEN, INK, WHITE, Drawing, circle, group, line, mix, path, polygon, radial, rect, tag,
                     vertical)

# Letters cut from planks: centre lines on a 70-unit cap height, with each letter's width.
LETTERS = {
    "W": ("M0 0L14 70L34 20L54 70L68 0", 68), "R": ("M0 70V0H26L38 11V26L26 37H0M20 37L40 70", 40),
    "A": ("M0 70L23 0L46 70M8 50H38", 46), "C": ("M38 10L29 0H12L0 14V56L12 70H29L38 60", 38),
    "K": ("M0 0V70M38 0L2 40M15 28L40 70", 40), "H": ("M0 0V70M40 0V70M0 35H40", 40),
    "O": ("M12 0H30L42 14V56L30 70H12L0 56V14z", 42), "L": ("M0 0V70H34", 28), "T": ("M0 0H44M22 0V70", 44),
}


def palm(x, y, scale, lean, trunk, leaves):
    """A bent trunk standing on (x, y) under a crown of faceted fronds."""
    top = (lean * 30, -100)
    parts = [path(f"M-6 0Q{-lean * 6 - 4} -55 {top[0] - 3} -100h6Q{-lean * 6 + 5} -55 7 0z", trunk)]
    for angle, length in ((-165, 58), (-128, 52), (-85, 40), (-48, 54), (-12, 60), (22, 46), (160, 46)):
        dx, dy = math.cos(math.radians(angle)) * length, math.sin(math.radians(angle)) * length
        middle = (top[0] + dx * 0.55, top[1] + dy * 0.6 - 10)
        tip = (top[0] + dx, top[1] + dy * 0.75 + 14)
        parts.append(polygon([top, (middle[0], middle[1] - 5), tip], leaves))
        parts.append(polygon([top, (middle[0], middle[1] - 4), tip, (middle[0] - dy * 0.14, middle[1] + 11)],
                             mix(leaves, INK, 0.22)))
    return group(*parts, transform=f"translate({x} {y}) scale({scale})")


def wreck(x, y, scale, wood, sail):
    return group(path("M-4 -20L2 -132h5L4 -20zM-34 -108l74 -6v4l-74 6z", mix(wood, INK, 0.3)),
                 path("M-31 -104l68 -6q10 26 2 52l-10 -12l-7 16l-12 -18l-12 14l-8 -16l-17 10q6 -20 -4 -40z", sail),
                 path("M6 -132l30 4l-10 6l9 7l-30 1z", "#B5412F"),
                 path("M-78 -44l24 12H26l6 8l10 -12l6 10l10 -6L52 14H-46Q-68 -8 -78 -44z", wood),
                 line("M-66 -20H52M-56 -5H52M-76 -42l-26 -14", mix(wood, INK, 0.4), 2.5),
                 transform=f"translate({x} {y}) scale({scale}) rotate(11)")


def emblem():
    """A porthole view of a wreck beside a palm, 200 units across."""
    view = group(rect(0, 0, 200, 200, 0, "url(#dusk)"), circle(104, 112, 40, "#FFF0B0"),
                 rect(0, 132, 200, 70, 0, "#1B87A6"), wreck(132, 134, 0.56, "#6B492A", "#F1E7CC"),
                 path("M0 142l30 -18l46 -2l44 24z", "#E9D7A5"), palm(54, 132, 0.78, 0.5, "#7A5434", "#3E8A45"),
                 path("M0 146l26 -6l26 7l28 -7l26 7l28 -8l30 8l36 -7v62H0z", "#35B8B8"),
                 path("M0 168l34 -8l32 8l34 -8l34 8l32 -8l34 8v34H0z", "#14608F"), clip_path="url(#porthole)")
    return (BRASS_SHEEN + vertical("dusk", "#3FA6D8", "#9AD4F5", "#FFD890", "#FF9E58")
            + tag("clipPath", circle(100, 100, 90, WHITE), id="porthole") + view
            + circle(100, 100, 91, stroke=INK, stroke_width=16) + circle(100, 100, 91, stroke="url(#brass)", stroke_width=10))


def logo():
    dice = random.Random(4)
    x, letters = 58, []
    for letter in "WRACKHOLT":
        d, width = LETTERS[letter]
        rise = 14 * ((x + width / 2 - 350) / 300) ** 2
        letters.append(path(d, transform=f"translate({x} {176 + rise:.1f}) "
                                         f"rotate({(x - 330) / 70 + dice.uniform(-1.5, 1.5):.1f} {width / 2} 35)"))
        x += width + 25

    def cut(color, width, drop):
        return group(*letters, stroke=color, stroke_width=width, stroke_linecap="square", stroke_linejoin="bevel",
                     transform=f"translate(0 {drop})")

    gold = tag("linearGradient", tag("stop", stop_color="#FFF6D6") + tag("stop", offset=0.5, stop_color="#F5CE68")
               + tag("stop", offset=1, stop_color="#D9902E"), id="gold", x1=0, y1=0, x2=0, y2=75,
               gradientUnits="userSpaceOnUse")
    return Drawing("Sprites/logo", 700, 296, gold + group(emblem(), transform="translate(250 2)") + cut(INK, 29, 7)
                   + cut(INK, 29, 0) + cut("#8A5420", 17, 5) + cut("url(#gold)", 17, 0), density=1.5)


def facets(rows, shade, dice):
    """Triangles between consecutive rows of points; shade(depth, x) gives each its colour."""
    parts = []
    for index, (upper, lower) in enumerate(zip(rows, rows[1:])):
        for i in range(len(upper) - 1):
            for triangle in ((upper[i], upper[i + 1], lower[i]), (upper[i + 1], lower[i + 1], lower[i])):
                color = shade(index / (len(rows) - 2), triangle[0][0])
                color = mix(color, dice.choice([WHITE, "#0A2038"]), dice.uniform(0, 0.075))
                parts.append(polygon(triangle, color, stroke=color, stroke_width=0.8))
    return "".join(parts)


def island(x, y, width, heights, colors, dice):
    def row(share):
        spread = width * (1 - 0.22 * share)
        return [(x + spread * (i / (len(heights) - 1) - 0.5) + dice.uniform(-7, 7),
                 y - h * share * dice.uniform(0.85, 1.1)) for i, h in enumerate(heights)]

    rows = [row(share) for share in (1, 0.7, 0.4, 0.13, 0)]
    return facets(rows, lambda depth, px: mix(colors[round(depth * 3)], "#16324A", 0.2 * (px < x)), dice)


def backdrop():
    dice = random.Random(12)
    width, height, horizon = 1680, 720, 440
    parts = [vertical("sky", "#2C7FB8", "#6FBDE6", "#C4E4EE", "#FFE2A8"),
             radial("sun", (0, "#FFFBE6", 1), (0.16, "#FFF3C4", 0.95), (0.2, "#FFE9A8", 0.5), (1, "#FFD890", 0)),
             rect(0, 0, width, horizon + 2, 0, "url(#sky)"), circle(1010, 392, 300, "url(#sun)")]
    for x, y, size in ((250, 130, 1.5), (520, 270, 0.8), (1270, 110, 1.3), (1480, 250, 1), (60, 300, 0.9)):
        parts.append(group(path("M-90 0l24 -22l26 2l22 -26l38 4l18 22l30 -2l26 22z", WHITE),
                           path("M-90 0l50 -9l50 4l44 -8l40 13l-40 8H-52z", "#D5E6F2"),
                           transform=f"translate({x} {y}) scale({size})", opacity=0.9))
    parts.append(island(1330, horizon + 2, 420, (0, 34, 70, 48, 88, 40, 0), ("#7FA6B8",) * 4, dice))
    rows = [[(i * (60 + 5 * r) - 40 * (r % 2) - 60 + dice.uniform(-12, 12),
              horizon + (r / 11) ** 1.7 * 310 + dice.uniform(-r, r)) for i in range(32)] for r in range(12)]
    parts.append(facets(rows, lambda depth, x: mix(mix("#58CFC8", "#0F4F7C", depth ** 0.9), "#FFEBB8",
                                                   0.6 * (1 - depth) * math.exp(-((x - 980) / 110) ** 2)), dice))
    parts.append(path("M90 502l150 -22h420l150 24l-130 24l-330 6z", "#8FE8D8", opacity=0.75))
    parts.append(path("M130 502l120 -16h400l110 18l-110 13l-300 4z", "#EFDFB0", stroke=WHITE, stroke_width=4))
    parts.append(island(420, 502, 560, (0, 52, 120, 205, 170, 104, 76, 40, 0),
                        ("#8B8F98", "#4F9A48", "#7FB347", "#E9D7A5"), dice))
    for x, y, scale, lean in ((232, 494, 0.9, -0.7), (300, 486, 0.7, 0.3), (548, 488, 0.85, -0.3), (610, 498, 1.15, 0.8),
                              (668, 504, 0.8, 1.1)):
        parts.append(palm(x, y, scale, lean, "#7A5434", "#3E9A48"))
    parts.append(wreck(1230, 528, 1.4, "#6B492A", "#F1E7CC"))
    parts.append(path("M1130 534l44 -9l40 12l46 -3l52 12l22 14l-110 4z", "#2A8FA8"))
    parts.append(line("M1130 534l44 -9l40 12l46 -3l52 12", WHITE, 3.5, opacity=0.85))
    parts += [line(f"M{x} {y}q8 -9 15 0q7 -9 15 -2", WHITE, 2.6) for x, y in ((1130, 250), (1178, 222), (1204, 268))]
    return Drawing("Sprites/backdrop", width, height, "".join(parts), density=1)


def drawings():
    return [logo(), backdrop(), Drawing("Sprites/window_icon", 200, 200, emblem(), density=1.28)]
