#!/usr/bin/env bash
# How long a player waits for the computer's move at each level, in the game's think (a started
# iteration runs to its end) and in the strict search (the level's time is a deadline). Wall time
# from start to move of `xq-tool think`, process start included (a few ms). Runs for many minutes:
# by hand, not in ./test.
#   bench/think_waits.sh [BUILD]      # BUILD defaults to ./build
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
tool="${1:-$root/build}/bin/xq-tool"
[ -x "$tool" ] || { echo "no $tool: build xq-tool first" >&2; exit 2; }

# Middlegames reached after 10 to 18 plies of common openings (replayed with xq-tool replay).
positions=(
    "1r1akabn1/9/c1n1b3c/p1p1p3p/6p2/1CP6/P3P1P1P/2N1C1N2/9/1RBAKAB2 w"
    "r2akabr1/9/1Rn1b1n2/p1p1p3p/7c1/6p2/P1P1P3P/2N1C1NC1/9/2BAKABR1 b"
    "r1bakabr1/9/2n3nc1/p1p1p3p/9/6B2/PcP1P3P/1CN3NC1/9/1R1AKABR1 b"
    "1r1akab1r/3n5/c3b1c1n/p1p1p1p1p/9/6PR1/P1P1P3P/1CN1C1N2/9/1RBAKAB2 b"
    "1rbakabr1/9/2n1c1nc1/pC2p3p/2p3p2/6PR1/P1P1P3P/2N3N1C/9/1RBAKAB2 b"
    "1rbakabr1/9/2n1c1n2/p3p1p1p/1cp6/6PR1/P1P1P3P/C1N1C1N2/9/1RBAKAB2 b"
    "1r1akabr1/9/c1n1b1n1c/pC2p1R1p/2p6/6P2/P1P1P3P/2N1C1N2/9/1RBAKAB2 b"
    "r1bakabr1/9/2n3nc1/p1p1p3p/6p2/9/PcP1P1P1P/2NC2NC1/9/1RBAKABR1 w"
    "2bakabr1/r8/1cn1c1n2/p3p1p1p/2p6/6P2/P1P1P3P/1CN1C1N2/5R3/2BAKABR1 b"
    "1rbakabr1/9/c1n3nc1/p1p1p3p/6p2/2P6/P3P1P1P/1CN1B2CN/9/1R1AKABR1 w"
)
# name budget-ms start-depth, as in ui/levels.h
levels=("gold 2500 3" "diamond 4500 4" "master 6500 5" "king 8500 6")

now_ms() { echo $(($(date +%s%N) / 1000000)); }

printf '%-8s %-7s %9s %9s %9s\n' level mode budget median longest
for level in "${levels[@]}"; do
    read -r name budget start <<<"$level"
    for mode in budget movetime; do
        waits=()
        for fen in "${positions[@]}"; do
            begin=$(now_ms)
            "$tool" think "$fen" "$start" 51 "--$mode" "$budget" >/dev/null
            waits+=($(($(now_ms) - begin)))
        done
        sorted=($(printf '%s\n' "${waits[@]}" | sort -n))
        n=${#sorted[@]}
        median=$(((sorted[(n - 1) / 2] + sorted[n / 2]) / 2))
        label=$([ "$mode" = budget ] && echo default || echo strict)
        printf '%-8s %-7s %9s %9s %9s\n' "$name" "$label" "$budget" "$median" "${sorted[n - 1]}"
    done
done
