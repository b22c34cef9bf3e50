"""SVG shorthand and the palette shared by every screen drawing. Lengths are canvas units."""

import math
from dataclasses import dataclass

INK = "#17120D"
DRIFTWOOD = "#2B2620"
BRASS = "#C9A24B"
BRASS_LIGHT = "#F3DC93"
BRASS_DARK = "#7E5F23"
PARCHMENT = "#E2DBC8"
WHITE = "#FFFFFF"


@dataclass
class Drawing:
    """One sprite: its resource path, size, SVG body and nine-slice border (left, bottom, right, top)."""

    path: str
    width: float
    height: float
    body: str
    border: tuple = None
    density: float = 2

    def svg(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width * self.density:.0f}" '
                f'height="{self.height * self.density:.0f}" viewBox="0 0 {self.width} {self.height}" '
                f'stroke-linecap="round" stroke-linejoin="round">{self.body}</svg>')


def tag(name, inner="", **attributes):
    text = "".join(f' {key.rstrip("_").replace("_", "-")}="{value}"' for key, value in attributes.items())
    return f"<{name}{text}>{inner}</{name}>"


def group(*parts, **style):
    return tag("g", "".join(parts), **style)


def path(d, fill="none", **style):
    return tag("path", d=d, fill=fill, **style)


def line(d, color, width, **style):
    return path(d, stroke=color, stroke_width=width, **style)


def polygon(points, fill, **style):
    return tag("polygon", points=" ".join(f"{x:.1f},{y:.1f}" for x, y in points), fill=fill, **style)


def circle(x, y, r, fill="none", **style):
    return tag("circle", cx=round(x, 2), cy=round(y, 2), r=r, fill=fill, **style)


def rect(x, y, width, height, radius, fill="none", **style):
    return tag("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **style)


def _stops(colors):
    """Each stop is a colour, spread evenly, or (offset, colour, opacity)."""
    text = ""
    for index, stop in enumerate(colors):
        offset, color, opacity = stop if isinstance(stop, tuple) else (index / (len(colors) - 1), stop, 1)
        text += tag("stop", offset=offset, stop_color=color, stop_opacity=opacity)
    return text


def vertical(name, *colors):
    return tag("linearGradient", _stops(colors), id=name, x1=0, y1=0, x2=0, y2=1)


def horizontal(name, *colors):
    return tag("linearGradient", _stops(colors), id=name, x1=0, y1=0, x2=1, y2=0)


def radial(name, *colors, cx=0.5, cy=0.5, r=0.5):
    return tag("radialGradient", _stops(colors), id=name, cx=cx, cy=cy, r=r)


def blur(name, deviation):
    return tag("filter", tag("feGaussianBlur", stdDeviation=deviation), id=name, x="-50%", y="-50%", width="200%",
               height="200%")


def mix(a, b, t):
    channels = (round(int(a[i:i + 2], 16) * (1 - t) + int(b[i:i + 2], 16) * t) for i in (1, 3, 5))
    return "#" + "".join(f"{c:02X}" for c in channels)


def around(x, y, radius, degrees):
    """The point at a bearing, clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def star_points(x, y, outer, inner, tips):
    return [around(x, y, inner if i % 2 else outer, i * 180 / tips) for i in range(tips * 2)]


BRASS_SHEEN = vertical("brass", BRASS_LIGHT, BRASS, BRASS_DARK)


def rivet(x, y, r=2.4):
    return (circle(x, y + 0.5, r + 0.6, INK, opacity=0.7) + circle(x, y, r, BRASS)
            + circle(x - r * 0.25, y - r * 0.3, r * 0.45, BRASS_LIGHT))
