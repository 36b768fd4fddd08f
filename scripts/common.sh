# Shared by ./run and ./test: install what is missing, configure once, build incrementally.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc 2>/dev/null || echo 2)"

# dpkg-dev lets `cpack -G DEB` compute the package's dependencies; debootstrap makes the bare
# system of the package test; fairy-stockfish is a real engine that the engine tests talk to.
packages=(cmake make g++ libgtest-dev libbenchmark-dev qt6-base-dev qt6-multimedia-dev
          libgl-dev clang-format clang libclang-rt-14-dev dpkg-dev debootstrap fairy-stockfish)
# Only for the package test (XQ_PACKAGE_TEST=1): the checkers of the package and its desktop files.
package_test_packages=(dpkg-dev debootstrap lintian desktop-file-utils appstream)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_missing() {
    local missing=()
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$p")
        fi
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        as_root apt-get update -qq
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
            "${missing[@]}"
    fi
}

# configure_and_build DIR [cmake options...] -- [targets...]
configure_and_build() {
    local dir="$1"
    shift
    local options=() targets=()
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do options+=("$1"); shift; done
    [ $# -gt 0 ] && shift
    targets=("$@")
    # Options are applied again to an existing build folder, so one made before an option
    # changed here follows the change.
    if [ ! -f "$root/$dir/CMakeCache.txt" ] || [ ${#options[@]} -gt 0 ]; then
        cmake -S "$root" -B "$root/$dir" "${options[@]}" >/dev/null
    fi
    if [ ${#targets[@]} -gt 0 ]; then
        cmake --build "$root/$dir" -j "$jobs" --target "${targets[@]}"
    else
        cmake --build "$root/$dir" -j "$jobs"
    fi
}

# Stops with the names of the C++ files that differ from what clang-format makes of them under
# the repository's .clang-format. Lists the tracked files; the checkout may belong to another
# user than the one running this (CI runs as root), which git would otherwise refuse.
check_format() {
    local list=(git -c safe.directory="$root" -C "$root" ls-files -z -- '*.h' '*.cpp')
    if ! "${list[@]}" >/dev/null 2>&1; then
        echo "Not a git checkout: listing the C++ files with find instead." >&2
        list=(find "$root" -path "$root/build*" -prune -o -type f \( -name '*.h' -o -name '*.cpp' \)
              -printf '%P\0')
    fi
    local report status=0
    report="$("${list[@]}" | (cd "$root" &&
        xargs -0 -r -n 20 -P "$jobs" clang-format --dry-run --Werror 2>&1 >/dev/null))" ||
        status=$?
    if [ "$status" -ne 0 ]; then
        local files
        files="$(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' \
            <<<"$report" | sort -u)"
        echo "These files differ from .clang-format; run clang-format -i on them:" >&2
        echo "${files:-$report}" | sed 's/^/  /' >&2
        exit 1
    fi
}

# Runs each libFuzzer harness of build-fuzz for `seconds`, on a working corpus in build-fuzz that
# starts from the seeds of fuzz/corpus, and prints its executions per second. A fault stops it
# with the harness's report; the input that caused it is left in build-fuzz/.
run_fuzzers() {
    local seconds="$1" harness log
    for harness in fen move pgn; do
        mkdir -p "$root/build-fuzz/corpus/$harness"
        log="$root/build-fuzz/fuzz_$harness.log"
        echo "Fuzzing $harness for $seconds s ..."
        if ! "$root/build-fuzz/bin/fuzz_$harness" -max_total_time="$seconds" -print_final_stats=1 \
            -artifact_prefix="$root/build-fuzz/${harness}-" "$root/build-fuzz/corpus/$harness" \
            "$root/fuzz/corpus/$harness" >"$log" 2>&1; then
            tail -n 60 "$log" >&2
            echo "fuzz_$harness found a fault; its input is in build-fuzz/${harness}-*" >&2
            exit 1
        fi
        sed -n 's/^stat::\(number_of_executed_units\|average_exec_per_sec\|peak_rss_mb\): */  \1 /p' "$log"
    done
}
