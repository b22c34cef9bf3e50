"""Button glyphs: white, so that a screen can tint them, on a 48-unit grid in one stroke weight.

A glyph is up to three paths: strokes, half-tone shapes (stroked too) and solid shapes.
"""

from drawing import INK, WHITE, Drawing, around, group, path, star_points

STROKE = 3.2


def ring(x, y, r):
    return f"M{x - r} {y}a{r} {r} 0 1 0 {2 * r} 0a{r} {r} 0 1 0 {-2 * r} 0z"


def box(x, y, w, h, r=3):
    return (f"M{x + r} {y}h{w - 2 * r}q{r} 0 {r} {r}v{h - 2 * r}q0 {r} {-r} {r}h{2 * r - w}q{-r} 0 {-r} {-r}"
            f"v{2 * r - h}q0 {-r} {r} {-r}z")


def outline(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "z"


def dots(*centres, r=0.8):
    return "".join(ring(x, y, r) for x, y in centres)


GEAR = outline([around(24, 24, radius, tooth * 45 + angle) for tooth in range(8)
                for radius, angle in ((13.5, -15), (18, -9), (18, 9), (13.5, 15))])
HEART = "M24 41C10 31 6 24 6 17.5C6 7 20 5 24 15C28 5 42 7 42 17.5C42 24 38 31 24 41z"
DROP = "M24 5C30 15 37 22 37 30a13 13 0 0 1-26 0C11 22 18 15 24 5z"
BOLT = "M28 4L10 27h12l-3 17L38 20H26z"
FLAME = "M24 5c2 8 13 13 13 25a13 13 0 0 1-26 0c0-5 3-9 5-11c1 3 2 4 4 5c-1-7 0-14 4-19z"
SHIELD = "M24 5c5 4 10 5 16 5c1 17-5 27-16 33C13 37 7 27 8 10c6 0 11-1 16-5z"
SKULL = "M24 6c10 0 16 6 16 15c0 6-3 9-7 11v9H15v-9c-4-2-7-5-7-11c0-9 6-15 16-15z"
BOOT = "M12 6h16v18c3 5 14 4 14 13v4H10V30c2-6 2-14 2-24z"
HAND = ("M16 27V11a2.75 2.75 0 0 1 5.5 0V8a2.75 2.75 0 0 1 5.5 0v2a2.75 2.75 0 0 1 5.5 0v5"
        "a2.75 2.75 0 0 1 5.5 0v15c0 8-4 13-12 13c-6 0-9-3-12-7l-6-9c-2-4 2-6 5-3z")
BLADE = "M15 29C24 22 33 14 42 5c1 14-9 23-22 29z"
PACK = "M10 23c0-8 5-12 14-12s14 4 14 12v16q0 4-4 4H14q-4 0-4-4z"

# name: (strokes, half-tone, solid)
GLYPHS = {
    "close": ("M13 13l22 22M35 13L13 35", "", ""),
    "check": ("M9 25l10 11l20-23", "", ""),
    "plus": ("M24 10v28M10 24h28", "", ""),
    "minus": ("M10 24h28", "", ""),
    "left": ("M30 10L16 24l14 14", "", ""),
    "right": ("M18 10l14 14l-14 14", "", ""),
    "up": ("M10 30l14-14l14 14", "", ""),
    "down": ("M10 18l14 14l14-14", "", ""),
    "fold": ("M11 10l14 14l-14 14M24 10l14 14l-14 14", "", ""),
    "back": ("M18 9L8 19l10 10M8 19h21a10 10 0 0 1 0 20H18", "", ""),
    "arrow": ("", "", "M7 20h19v-9l15 13l-15 13v-9H7z"),
    "fast": ("", "", "M8 13l15 11L8 35zM26 13l15 11l-15 11z"),
    "menu": ("M9 13h30M9 24h30M9 35h30", "", ""),
    "settings": ("", GEAR + ring(24, 24, 6), ""),
    "inventory": ("M19 11V9q0-4 5-4t5 4v2M10 24q14 6 28 0M17 43v-8h14v8M10 29H6v9h4M38 29h4v9h-4", PACK,
                  box(22.5, 24, 3, 5, 1)),
    "craft": ("M25 22L8 41", "M19 11l7-6q7 3 10 8l1 4l5 4l-7 7l-4-5l-4-1z", "M18 27l3 3L10 42l-3-3z"),
    "anvil": ("", "M5 13h9v-2h28v7c-7 1-10 3-10 8s3 6 6 8v4H14v-4c4-2 7-3 7-8c0-3-2-4-6-5c-5-1-9-4-10-8z", ""),
    "build": ("M5 23L24 6l19 17M33 13V8h4v9", "M10 20L24 7l14 13v21H10z", "M21 29h6v12h-6z"),
    "home": ("M5 23L24 6l19 17", "M10 20L24 7l14 13v21h-9V29H19v12h-9z", ""),
    "wall": ("M6 19h36M6 29h36M24 9v10M15 19v10M33 19v10M24 29v10", box(6, 9, 36, 30, 2), ""),
    "shop": ("M9 23v18h30V23M19 7l-1 11M29 7l1 11M16 41V30h8v11",
             "M10 7h28l4 11a6 6 0 0 1-12 0a6 6 0 0 1-12 0a6 6 0 0 1-12 0z", ""),
    "quest": ("M13 7a4 4 0 0 0-8 1v6h8M19 34h24v2q0 6-6 6H16M20 17h10M20 25h10",
              "M9 6h23q5 0 5 5v23H19v3c0 7-6 6-6 0V10q0-4-4-4z", ""),
    "book": ("M24 12v28", "M24 12C19 8 12 8 5 9v28c7-1 14-1 19 3c5-4 12-4 19-3V9c-7-1-14-1-19 3z", ""),
    "map": ("M17 8v28M31 12v28", "M5 12l12-4l14 4l12-4v28l-12 4l-14-4l-12 4z", ""),
    "raft": ("M22 4v30", "M22 7c12 3 17 11 17 20H22zM16 14c-5 3-7 8-8 13h8z",
             "".join(ring(x, 38, 2.4) for x in (8, 16, 24, 32, 40))),
    "anchor": ("M24 14v28M16 21h16M7 29c2 9 9 13 17 13s15-4 17-13M6 35l1-6l6 2M42 35l-1-6l-6 2", ring(24, 9.5, 4.5), ""),
    "compass": ("", ring(24, 24, 18), "M32 16l-5 11l-11 5l5-11z"),
    "pin": ("", "M24 43C16 34 10 27 10 19a14 14 0 0 1 28 0c0 8-6 15-14 24z" + ring(24, 19, 5), ""),
    "lighthouse": ("M15 18h18M17 30h14M9 43h30M6 8l6 2M42 8l-6 2", "M19 18h10l4 25H15z", "M20 17v-7l4-4l4 4v7z"),
    "attack": ("M11 25l13 13M17 32l-9 9", BLADE, ring(7.5, 41.5, 1.4)),
    "aim": ("M24 4v10M24 34v10M4 24h10M34 24h10" + ring(24, 24, 14.5), "", ring(24, 24, 1.8)),
    "hand": ("M21.5 11v11M27 10v12M32.5 15v8", HAND, ""),
    "pick_up": ("M24 24V5M17 12l7-7l7 7", "M5 31h7q5-3 11-1l6 2l10-4q5 0 3 4l-14 9q-3 1-16-2H5z", ""),
    "axe": ("M31 7L12 43", "M24 10l7 4q5 1 11-1c1 8-3 15-9 18q-1-7-5-10l-7-4z", ""),
    "pickaxe": ("M34 13L8 41", "M12 8c16-5 32 10 28 28C35 24 24 13 12 8z", ""),
    "chest": ("M6 23h36M14 10v30M34 10v30", "M6 40V19q0-10 10-10h16q10 0 10 10v21z", box(22, 20, 4, 8, 1.5)),
    "furniture": ("M14 43V5M34 43V5", "M14 8h20v10H14zM11 27h26v6H11z", ""),
    "sit": ("M26 17l-8 12l12 3l-5 10h6M18 29l-2 9l-8 3M25 19l6 6l8-2", "", ring(30, 9.5, 3.2)),
    "stand": ("M24 16v12l-6 15M24 28l6 15M14 27l4-9h12l4 9", "", ring(24, 8, 3.2)),
    "auto": ("M7 21a17.5 17.5 0 0 1 32-6M40 7v8h-8M41 27a17.5 17.5 0 0 1-32 6M8 41v-8h8", "",
             "M21 19l8 5l-8 5z"),
    "rotate": ("M39 28a15.5 15.5 0 1 1-3-14M38 6v10H28", "", ""),
    "delete": ("M8 13h32M19 13V7h10v6M20 21v13M28 21v13", "M11 13h26l-2 29H13z", ""),
    "upgrade": ("M17 42h14", "M24 5l16 17h-9v13H17V22H8z", ""),
    "lock": ("M16 21v-7a8 8 0 0 1 16 0v7M24 30v5", box(10, 21, 28, 21), ring(24, 29.5, 1.2)),
    "info": ("M24 22v12", ring(24, 24, 18), dots((24, 15))),
    "help": ("M18 19c0-8 12-8 12 0c0 4-6 4-6 9", ring(24, 24, 18), dots((24, 34.5))),
    "warning": ("M24 18v11", "M24 6l19 34H5z", dots((24, 34.5), r=0.5)),
    "mail": ("M6 12l18 15l18-15", box(5, 10, 38, 28), ""),
    "calendar": ("M7 19h34M16 5v8M32 5v8M17 30l5 5l9-10", box(7, 9, 34, 33), ""),
    "gift": ("M24 15v27M24 15C10 16 12 1 20 7zM24 15c14 1 12-14 4-8z", "M6 15h36v8H6zM9 23h30v19H9z", ""),
    "video": ("", box(5, 10, 38, 28, 6), "M20 18l10 6l-10 6z"),
    "clock": ("M24 13v11l7 5", ring(24, 24, 18), ""),
    "hourglass": ("M11 6h26M11 42h26", "M14 6h20c0 11-3 13-8 18c5 5 8 7 8 18H14c0-11 3-13 8-18c-5-5-8-7-8-18z",
                  "M19 41l5-6l5 6z"),
    "dice": ("", box(7, 7, 34, 34, 7), dots((16, 16), (32, 16), (24, 24), (16, 32), (32, 32), r=1.2)),
    "split": ("M24 43V28L10 10M24 28l14-18M9 19V9h10M39 19V9H29", "", ""),
    "trade": ("M8 16h31M31 8l8 8l-8 8M40 32H9M17 24l-8 8l8 8", "", ""),
    "take_all": ("M24 5v24M15 21l9 9l9-9", "M6 28h5v8h26v-8h5v14H6z", ""),
    "edit": ("M28 12l8 8", "M8 40l2-10L34 6l8 8l-24 24z", ""),
    "sound": ("M31 18q4 6 0 12M36 12q9 12 0 24", "M6 18h8l11-9v30l-11-9H6z", ""),
    "music": ("M18 36V11l21-5v26M18 19l21-5", "", ring(13.5, 36, 4.5) + ring(34.5, 32, 4.5)),
    "language": ("M6 24h36M24 6c-11 10-11 26 0 36c11-10 11-26 0-36", ring(24, 24, 18), ""),
    "display": ("M24 34v7M15 41h18M11 28l8-9l7 7l4-4l7 6", box(5, 8, 38, 26), ""),
    "eye": ("", "M4 24C14 8 34 8 44 24C34 40 14 40 4 24z", ring(24, 24, 4.5)),
    "exit": ("M22 24h21M36 17l7 7l-7 7M29 15V7H9v34h20v-8", "", ""),
    "user": ("", ring(24, 15, 8.5) + "M8 42c0-17 32-17 32 0z", ""),
    "share": ("M17 21l14-7M17 27l14 7", ring(12, 24, 5.5) + ring(36, 11, 5.5) + ring(36, 37, 5.5), ""),
    "chat": ("M15 17h18M15 25h11", "M10 8h28q4 0 4 4v18q0 4-4 4H23l-9 8v-8h-4q-4 0-4-4V12q0-4 4-4z", ""),
    "cloud": ("", "M13 37a8.5 8.5 0 0 1-1-17a12 12 0 0 1 23-2a9.5 9.5 0 0 1 0 19z", ""),
    "phone": ("M21 37h6", box(13, 5, 22, 38, 4), ""),
    "no_connection": ("M5 18c11-10 27-10 38 0M11 25c8-7 18-7 26 0M17 32q7-5 14 0M9 6l31 35", "", dots((24, 39))),
    "wrench": ("", "M32 6l-5 7l2 6l6 2l7-5c1 9-6 14-14 12L14 41c-5 3-10-2-7-7l13-14C18 12 23 5 32 6z", ""),
    "star": ("", outline(star_points(24, 25.5, 19.5, 9, 5)), ""),
    "skull": ("M21 41v-5M27 41v-5", SKULL, ring(17.5, 22, 2.4) + ring(30.5, 22, 2.4)),
    "shield": ("M24 6v36", SHIELD, ""),
    "speed": ("M10 36h32M28 14h-6M28 20h-6", BOOT, ""),
    "fire": ("", FLAME, "M24 32c5 4 4 9 0 9s-5-5 0-9z"),
    "heart": ("", HEART, ""),
    "drop": ("M18 30q0 5 5 6", DROP, ""),
    "food": ("M19 29l-8 8", "M17 25C16 12 28 2 37 10s0 23-14 21z", ring(8.5, 36, 1.8) + ring(12, 39.5, 1.8)),
    "bolt": ("", BOLT, ""),
    "slot_head": ("M12 25q12 5 24 0", "M12 25c0-21 24-21 24 0l8 4c-6 11-34 11-40 0z", ""),
    "slot_body": ("", "M17 7q7 7 14 0l12 7l-4 9l-5-2v20H14V21l-5 2l-4-9z", ""),
    "slot_legs": ("M13 12h22", "M13 6h22l3 36H28l-4-21l-4 21H10z", ""),
    "slot_feet": ("M10 36h32M12 12h16", BOOT, ""),
    "slot_weapon": ("M11 25l13 13M17 32l-9 9", BLADE, ""),
    "slot_bag": ("M19 11V9q0-4 5-4t5 4v2M10 24q14 6 28 0M24 24v7", PACK, ""),
    "slot_quick": ("M18 6h12M11 31q7-4 13 0t13 0", "M20 6v12a13 13 0 1 0 8 0V6z", ""),
}


def glyph(name, color=WHITE):
    """The glyph's SVG on its 48-unit grid, over a dark halo that keeps it readable against the sky."""
    strokes, tone, solid = GLYPHS[name]
    halo = path(strokes + tone + solid, stroke=INK, stroke_width=STROKE + 2.6, opacity=0.5,
                transform="translate(0 .6)")
    return halo + group(path(strokes), path(tone, color, fill_opacity=0.32, fill_rule="evenodd"), path(solid, color),
                        stroke=color, stroke_width=STROKE)


def drawings():
    return [Drawing("Sprites/" + name, 48, 48, glyph(name), density=8 / 3) for name in GLYPHS]
