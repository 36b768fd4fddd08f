"""Draws the tick of a checked check box, once in lacquer red and once greyed for a disabled box.

The skin's indicator is an 11 x 11 ivory square; the tick fills it at twice the size (22 x 22),
on a transparent ground, and is drawn eight times larger and filtered down for smooth edges.
"""

from PIL import Image, ImageDraw

import woodlib as wl

LOGICAL = 11
SIZE = LOGICAL * wl.SCALE
SUPER = 8

# The stroke, in logical pixels of the indicator: down into the short arm, up the long one.
POINTS = ((1.8, 5.6), (4.4, 8.4), (9.4, 2.4))
WIDTH = 2.0

COLOURS = {
    "tick.png": (150, 28, 10),  # the lacquer red of a chosen radio button
    "tick_disabled.png": (128, 98, 74),  # the brown of disabled writing, a little lighter
}


def make_tick(colour):
    k = wl.SCALE * SUPER
    big = SIZE * SUPER
    mask = Image.new("L", (big, big), 0)
    draw = ImageDraw.Draw(mask)
    points = [(x * k, y * k) for x, y in POINTS]
    width = round(WIDTH * k)
    draw.line(points, fill=255, width=width, joint="curve")
    # Round ends, so the small picture has no ragged corners.
    for x, y in (points[0], points[-1]):
        r = width / 2
        draw.ellipse([x - r, y - r, x + r, y + r], fill=255)
    alpha = mask.resize((SIZE, SIZE), Image.BOX)  # an even average: no ringing around the stroke
    tick = Image.new("RGBA", (SIZE, SIZE), colour + (0,))
    tick.putalpha(alpha)
    return tick


def main():
    for name, colour in COLOURS.items():
        print(wl.save_png(make_tick(colour), name))


if __name__ == "__main__":
    main()
