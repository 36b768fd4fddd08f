#!/usr/bin/env bash
# Takes docs/engine-dialog.png and docs/engine-game.png: the real window under a virtual X server
# with "引擎设置" open on a UCI engine, then a game of the built-in engine against that engine
# with the engine's lines in the thinking panel. Needs xvfb-run and ImageMagick's import; builds
# the driver if it is missing.
#   tools/engine_screenshots.sh [PROGRAM]     # default /usr/games/fairy-stockfish
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
docs="$root/docs"
program="${1:-/usr/games/fairy-stockfish}"
[ -x "$program" ] || { echo "no engine program $program" >&2; exit 2; }

cmake --build "$build" -j 2 --target xiangqi-engine-screenshot-driver >/dev/null
mkdir -p "$docs"

xvfb-run -a -s "-screen 0 1100x800x24" bash -c '
    "$1" "$2" | while IFS= read -r line; do
        case "$line" in
            "snap dialog "*)
                read -r _ _ x y w h <<<"$line"
                sleep 1
                import -window root -crop "${w}x${h}+${x}+${y}" +repage "$3/engine-dialog.png"
                echo "$3/engine-dialog.png" ;;
            "snap game")
                sleep 1
                import -window root -crop 977x701+50+50 +repage "$3/engine-game.png"
                echo "$3/engine-game.png" ;;
            done) break ;;
        esac
    done
' _ "$build/bin/xiangqi-engine-screenshot-driver" "$program" "$docs"
