#!/usr/bin/env bash
# Builds the Debian package and installs it on a bare Debian 12 made with debootstrap, the way a
# player would: `apt-get install ./package.deb`, without recommended packages, so the dependencies
# computed from the binaries must be enough. Then the game must still be running 3 seconds after
# its start, xq-tool must count perft 4 of the full layout, the engine must answer a UCI think, and
# the installed menu entry and AppStream data must pass their validators; lintian must find no
# error in the package.
#
# Needs root (debootstrap, chroot, mounts) and a network. The bare system is kept as a tarball in
# build-package/ and unpacked afresh into a throwaway root on every run; delete the tarball to
# bootstrap again.
if [ "$(id -u)" -ne 0 ]; then exec sudo "$0" "$@"; fi
source "$(dirname "$0")/../../scripts/common.sh"
install_missing "${package_test_packages[@]}"

build="$root/build-package"
base="$build/bookworm-base.tar.gz"
mirror="${XQ_DEBIAN_MIRROR:-http://deb.debian.org/debian}"

echo "Building the package in $build ..."
configure_and_build build-package -DCMAKE_BUILD_TYPE=Release -DXQ_BUILD_BENCH=OFF -- \
    xiangqi xq-tool xiangqi-engine desktop_files
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls "$build"/*.deb)"
echo "Package: $deb"
lintian --fail-on error "$deb"

if [ ! -f "$base" ]; then
    echo "Bootstrapping Debian 12 from $mirror (minutes) ..."
    rm -rf "$build/bookworm-bootstrap"
    debootstrap --variant=minbase bookworm "$build/bookworm-bootstrap" "$mirror" >"$build/debootstrap.log"
    tar -C "$build/bookworm-bootstrap" -czf "$base.part" .
    mv "$base.part" "$base"
    rm -rf --one-file-system "$build/bookworm-bootstrap"
fi

system="$(mktemp -d "$build/system.XXXXXX")"
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    for mount in dev/pts dev proc; do
        mountpoint -q "$system/$mount" && umount -l "$system/$mount"
    done
    rm -rf --one-file-system "$system"
}
trap cleanup EXIT
tar -C "$system" -xzf "$base"
mount -t proc proc "$system/proc"
mount --bind /dev "$system/dev"
mount --bind /dev/pts "$system/dev/pts"
cp /etc/resolv.conf "$system/etc/resolv.conf"
cp "$deb" "$system/tmp/"

environment=(env -i HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive
             PATH=/usr/local/bin:/usr/bin:/bin:/usr/games)
in_system() { chroot "$system" "${environment[@]}" "$@"; }

echo "Installing $(basename "$deb") on the bare system ..."
in_system apt-get update -qq
in_system apt-get install -y -qq --no-install-recommends "/tmp/$(basename "$deb")" >/dev/null

failed=0
check() {
    if [ "$1" = ok ]; then echo "ok: $2"; else echo "FAILED: $2" >&2; failed=1; fi
}

# The game: started by name as the menu entry starts it, and still up 3 seconds later.
# chroot and env hand their process on to the game, so its id is the game's.
chroot "$system" "${environment[@]}" xiangqi -platform offscreen >"$build/game.log" 2>&1 &
game_pid=$!
sleep 3
if kill -0 "$game_pid" 2>/dev/null; then
    check ok "xiangqi -platform offscreen is running after 3 s"
    kill "$game_pid"
    wait "$game_pid" 2>/dev/null || true
else
    cat "$build/game.log" >&2
    check failed "xiangqi -platform offscreen is running after 3 s"
fi
game_pid=""

perft="$(in_system xq-tool perft startpos 4)"
echo "xq-tool perft startpos 4: $perft"
[ "$(awk '$1 == "nodes" {print $2}' <<<"$perft")" = 3290240 ] && check ok "perft 4 counts 3290240" ||
    check failed "perft 4 counts 3290240"

# The engine, by name from /usr/games as a GUI would find it: one think over UCI.
answer="$(printf 'uci\nposition startpos\ngo depth 3\n' | in_system xiangqi-engine)"
grep -q '^bestmove [a-i][0-9][a-i][0-9]$' <<<"$answer" && check ok "xiangqi-engine answers go depth 3" ||
    check failed "xiangqi-engine answers go depth 3"

desktop="$system/usr/share/applications/io.github.xiangqi_desktop.Xiangqi.desktop"
metainfo="$system/usr/share/metainfo/io.github.xiangqi_desktop.Xiangqi.metainfo.xml"
desktop-file-validate "$desktop" && check ok "desktop-file-validate" || check failed "desktop-file-validate"
appstreamcli validate --no-net "$metainfo" && check ok "appstreamcli validate --no-net" ||
    check failed "appstreamcli validate --no-net"

exit "$failed"
