#!/usr/bin/env bash
# Takes docs/hidpi-scale1.png and docs/hidpi-scale2.png: the board after a short opening, on a
# screen at scale 1 and on one scaled by 2 (QT_SCALE_FACTOR=2), and docs/hidpi-detail.png, the
# same corner of both at the same size on the page (the scale-1 one enlarged without filtering).
# Needs xvfb-run and ImageMagick; builds the driver if it is missing.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
docs="${1:-$root/docs}"

mkdir -p "$docs"

# The board stands at (128, 48) in the window, which stands at (50, 50) on the screen: 521 x 577
# logical pixels from (178, 98), each of them `scale` pixels wide on the screen.
shoot() {
    local scale=$1 out=$2
    XQ_SHOT_SCALE=$scale XQ_SHOT_CROP=$((521 * scale))x$((577 * scale))+$((178 * scale))+$((98 * scale)) \
        "$root/tools/screenshot.sh" "$out" >/dev/null
    echo "$out"
}

shoot 1 "$docs/hidpi-scale1.png"
shoot 2 "$docs/hidpi-scale2.png"

# The left of the river, 120 x 100 logical pixels, shown 4 times enlarged.
convert \( "$docs/hidpi-scale1.png" -crop 120x100+20+250 +repage -filter point -resize 400% \) \
    \( "$docs/hidpi-scale2.png" -crop 240x200+40+500 +repage -filter point -resize 200% \) \
    -background white -splice 16x0 +append -chop 16x0 "$docs/hidpi-detail.png"
echo "$docs/hidpi-detail.png"
