"""Draws the program's icon: a red 帅 piece on a wooden disc, as the game's own pieces look.

Writes the scalable SVG, the PNG sizes a desktop's icon theme asks for (rendered from the SVG
with rsvg-convert) and docs/icon-sizes.png, which shows the 48 and 256 pixel sizes side by side.
The glyph is stored as an outline, so the icon looks the same whatever fonts are installed.
"""

import os
import subprocess

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTCollection
from PIL import Image, ImageDraw

import woodlib as wl

ICONS = os.path.join(wl.ROOT, "desktop", "icons")
PREVIEW = os.path.join(wl.ROOT, "docs", "icon-sizes.png")
SIZES = (16, 32, 48, 64, 128, 256)

# The piece's proportions (make_pieces.py) scaled from its 114-pixel cell to 256.
K = 256 / 114
CENTRE = 128.0
RADIUS = 51.0 * K
LIFT = 2.4 * K
RIM = 7.0 * K
RING = 41.0 * K
RING_WIDTH = 2.6 * K
GLYPH_HEIGHT = 63.0 * K * 0.92  # the ink of this glyph fills most of its em square
INK = "#ac1612"


def glyph_path(glyph):
    """The outline of `glyph` in Noto Serif CJK SC Bold, centred on the piece's face."""
    collection = TTCollection(wl.SERIF_BOLD)
    font = collection.fonts[wl.collection_index(wl.SERIF_BOLD, "Noto Serif CJK SC")]
    glyphs = font.getGlyphSet()
    name = font.getBestCmap()[ord(glyph)]
    bounds = BoundsPen(glyphs)
    glyphs[name].draw(bounds)
    x0, y0, x1, y1 = bounds.bounds
    scale = GLYPH_HEIGHT / (y1 - y0)
    face_y = CENTRE - LIFT
    # Font units run upwards; the SVG's run down.
    transform = (scale, 0, 0, -scale,
                 CENTRE - scale * (x0 + x1) / 2, face_y + scale * (y0 + y1) / 2)
    pen = SVGPathPen(glyphs, ntos=lambda v: f"{v:.2f}".rstrip("0").rstrip("."))
    glyphs[name].draw(TransformPen(pen, transform))
    return pen.getCommands()


def svg(glyph):
    c, face_y, body_y = CENTRE, CENTRE - LIFT, CENTRE + LIFT
    path = glyph_path(glyph)
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<!-- The game's icon: a red 帅 piece on a wooden disc. Drawn by tools/assets/make_icon.py. -->
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <defs>
    <filter id="shadow" x="-10%" y="-10%" width="120%" height="120%">
      <feGaussianBlur stdDeviation="4"/>
    </filter>
    <!-- Wood grain: noise stretched along x, coloured from light early wood to darker rings. -->
    <filter id="grain" x="0" y="0" width="100%" height="100%">
      <feTurbulence type="fractalNoise" baseFrequency="0.004 0.05" numOctaves="3" seed="571"/>
      <feColorMatrix type="matrix" values="1 0 0 0 0  1 0 0 0 0  1 0 0 0 0  0 0 0 0 1"/>
      <feComponentTransfer>
        <feFuncR type="linear" slope="-0.6" intercept="1.225"/>
        <feFuncG type="linear" slope="-0.9" intercept="1.24"/>
        <feFuncB type="linear" slope="-1.2" intercept="1.165"/>
      </feComponentTransfer>
      <feComposite in2="SourceGraphic" operator="in"/>
    </filter>
    <radialGradient id="dome" cx="0.38" cy="0.34" r="0.75">
      <stop offset="0" stop-color="#fff6e0" stop-opacity="0.14"/>
      <stop offset="0.7" stop-color="#fff6e0" stop-opacity="0"/>
      <stop offset="1" stop-color="#5a3412" stop-opacity="0.12"/>
    </radialGradient>
    <linearGradient id="bevel" x1="0.15" y1="0.15" x2="0.85" y2="0.85">
      <stop offset="0" stop-color="#fff4d6" stop-opacity="0.55"/>
      <stop offset="0.5" stop-color="#fff4d6" stop-opacity="0"/>
      <stop offset="1" stop-color="#3c1e06" stop-opacity="0.40"/>
    </linearGradient>
    <linearGradient id="side" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#966030"/>
      <stop offset="1" stop-color="#623e1f"/>
    </linearGradient>
    <clipPath id="face">
      <circle cx="{c}" cy="{face_y:.2f}" r="{RADIUS:.2f}"/>
    </clipPath>
  </defs>
  <circle cx="{c + 3.1:.2f}" cy="{body_y + 4.5:.2f}" r="{RADIUS + 1:.2f}" fill="#281608"
          fill-opacity="0.45" filter="url(#shadow)"/>
  <circle cx="{c}" cy="{body_y:.2f}" r="{RADIUS:.2f}" fill="url(#side)"/>
  <g clip-path="url(#face)">
    <rect x="0" y="0" width="256" height="256" fill="#ecca90" filter="url(#grain)"/>
    <circle cx="{c}" cy="{face_y:.2f}" r="{RADIUS:.2f}" fill="url(#dome)"/>
    <circle cx="{c}" cy="{face_y:.2f}" r="{RADIUS - RIM / 2:.2f}" fill="none"
            stroke="url(#bevel)" stroke-width="{RIM:.2f}"/>
    <circle cx="{c}" cy="{face_y:.2f}" r="{RADIUS - RIM:.2f}" fill="none" stroke="#3c1e06"
            stroke-opacity="0.25" stroke-width="1.6"/>
  </g>
  <circle cx="{c}" cy="{face_y:.2f}" r="{RADIUS - 1.8:.2f}" fill="none" stroke="#6e4622"
          stroke-width="3.6"/>
  <g transform="translate(2.4 2.4)" fill="#fff4d6" fill-opacity="0.55">
    <circle cx="{c}" cy="{face_y:.2f}" r="{RING:.2f}" fill="none" stroke="#fff4d6"
            stroke-opacity="0.55" stroke-width="{RING_WIDTH:.2f}"/>
    <path d="{path}"/>
  </g>
  <g fill="{INK}">
    <circle cx="{c}" cy="{face_y:.2f}" r="{RING:.2f}" fill="none" stroke="{INK}"
            stroke-width="{RING_WIDTH:.2f}"/>
    <path d="{path}"/>
  </g>
</svg>
"""


def render(svg_path, size):
    out = os.path.join(ICONS, f"{size}.png")
    subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", out, svg_path],
                   check=True)
    return out


def preview(png_48, png_256):
    """The 48 and 256 pixel icons side by side on a light and a dark panel."""
    small, large = Image.open(png_48), Image.open(png_256)
    pad = 24
    height = large.height + 2 * pad
    width = 2 * (small.width + large.width + 3 * pad)
    sheet = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    draw = ImageDraw.Draw(sheet)
    half = width // 2
    draw.rectangle([0, 0, half - 1, height - 1], fill=(242, 240, 236, 255))
    draw.rectangle([half, 0, width - 1, height - 1], fill=(46, 48, 54, 255))
    for left in (0, half):
        x = left + pad
        sheet.alpha_composite(small, (x, (height - small.height) // 2))
        sheet.alpha_composite(large, (x + small.width + pad, pad))
    sheet.save(PREVIEW, optimize=True)
    return PREVIEW


def main():
    os.makedirs(ICONS, exist_ok=True)
    svg_path = os.path.join(ICONS, "scalable.svg")
    with open(svg_path, "w", encoding="utf-8") as f:
        f.write(svg("帅"))
    print(svg_path)
    pngs = {size: render(svg_path, size) for size in SIZES}
    for out in pngs.values():
        print(out)
    print(preview(pngs[48], pngs[256]))


if __name__ == "__main__":
    main()
