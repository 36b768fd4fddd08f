#!/usr/bin/env bash
# Takes docs/take-back-before.png and docs/take-back-after.png: the real window under a virtual X
# server after an opening that ends with a capture, and after "悔棋" has taken it back.
# Needs xvfb-run and ImageMagick's import; builds the driver if it is missing.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
docs="${1:-$root/docs}"

cmake --build "$build" -j 2 --target xiangqi-screenshot-driver >/dev/null
mkdir -p "$docs"

xvfb-run -a -s "-screen 0 1100x800x24" bash -c '
    "$1" take-back | while IFS= read -r line; do
        case "$line" in
            "snap "*)
                sleep 1
                import -window root -crop 977x701+50+50 +repage "$2/take-back-${line#snap }.png"
                echo "$2/take-back-${line#snap }.png" ;;
            done) break ;;
        esac
    done
' _ "$build/bin/xiangqi-screenshot-driver" "$docs"
