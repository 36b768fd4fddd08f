#!/usr/bin/env bash
# How close xiangqi-engine keeps to "go movetime": the wall time from sending go to reading its
# bestmove, over the middlegames of think_waits.sh, as a GUI on the same machine would see it.
#   bench/uci_movetime.sh [BUILD] [MOVETIME_MS]      # ./build and 1000 by default
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
engine="${1:-$root/build}/bin/xiangqi-engine"
movetime="${2:-1000}"
[ -x "$engine" ] || { echo "no $engine: build xiangqi-engine first" >&2; exit 2; }
# The positions of think_waits.sh, read from its array.
mapfile -t positions < <(sed -n '/^positions=(/,/^)/p' "$(dirname "$0")/think_waits.sh" |
    sed -n 's/^ *"\(.*\)"$/\1/p')

coproc ENGINE { "$engine"; }
now_us() { echo $(($(date +%s%N) / 1000)); }
longest=0
for fen in "${positions[@]}"; do
    echo "position fen $fen" >&"${ENGINE[1]}"
    echo "isready" >&"${ENGINE[1]}"
    while read -r line <&"${ENGINE[0]}"; do [ "$line" = readyok ] && break; done
    begin=$(now_us)
    echo "go movetime $movetime" >&"${ENGINE[1]}"
    while read -r line <&"${ENGINE[0]}"; do
        case "$line" in bestmove*) break ;; esac
    done
    waited=$(($(now_us) - begin))
    [ "$waited" -gt "$longest" ] && longest=$waited
    printf '%-70s %s %6d.%03d ms\n' "$fen" "${line#bestmove }" $((waited / 1000)) $((waited % 1000))
done
echo quit >&"${ENGINE[1]}"
wait
printf 'movetime %d ms: longest wait %d.%03d ms\n' "$movetime" $((longest / 1000)) $((longest % 1000))
