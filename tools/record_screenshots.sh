#!/usr/bin/env bash
# Takes docs/record-picker.png and docs/record-opened.png: the real window under a virtual X
# server opening a record file of several games through "打开棋谱", first with the game picker
# over it, then with the picked game on the board. Needs xvfb-run and ImageMagick's import;
# builds the driver if it is missing.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
docs="${1:-$root/docs}"

cmake --build "$build" -j 2 --target xiangqi-record-screenshot-driver >/dev/null
mkdir -p "$docs"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
record="$work/club-games.pgn"

# A club's file of four games; the third has a move that its position does not allow.
cat >"$record" <<'PGN'
[Game "Chinese Chess"]
[Event "春季棋友会"]
[Date "2026.03.14"]
[Red "林一峰"]
[Black "周远航"]
[Result "1-0"]
[Format "Chinese"]

1. 炮二平五 马８进７ 2. 马二进三 车９平８ 3. 车一平二 马２进３ 4. 兵七进一 卒７进１
5. 车二进六 炮８平９ 6. 车二平三 炮９退１ 7. 马八进七 士４进５ 1-0

[Game "Chinese Chess"]
[Event "春季棋友会"]
[Date "2026.03.14"]
[Red "沈青禾"]
[Black "林一峰"]
[Result "*"]
[Format "Chinese"]

1. 兵七进一 卒７进１ 2. 炮二平三 炮８平５ 3. 马二进一 马８进７ 4. 车一平二 车９平８
5. 炮八平五 马２进３ 6. 马八进七 车１平２ 7. 车九平八 炮２进４ 8. 车二进四 *

[Game "Chinese Chess"]
[Event "春季棋友会"]
[Date "2026.03.21"]
[Red "周远航"]
[Black "沈青禾"]
[Result "0-1"]

1. 炮二平五 马８进７ 2. 车一进三 0-1

[Game "Chinese Chess"]
[Event "快棋赛"]
[Date "2026.03.21"]
[Red "许方舟"]
[Black "沈青禾"]
[Result "1/2-1/2"]

1. 相三进五 炮８平５ 2. 马二进三 马８进７ 1/2-1/2
PGN

xvfb-run -a -s "-screen 0 1100x800x24" bash -c '
    "$1" "$2" | while IFS= read -r line; do
        case "$line" in
            "snap "*)
                sleep 1
                import -window root -crop 977x701+50+50 +repage "$3/record-${line#snap }.png"
                echo "$3/record-${line#snap }.png" ;;
            done) break ;;
        esac
    done
' _ "$build/bin/xiangqi-record-screenshot-driver" "$record" "$docs"
