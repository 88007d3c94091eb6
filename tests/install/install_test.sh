#!/bin/sh
# Installs the build into a temporary prefix as a packager would, and checks
# that every file lands where the desktop's conventions look for it, that the
# menu entry and the software-centre record pass their validators, and that
# the installed game starts headless, finds its fonts and draws.
# Usage: install_test.sh BUILD_DIR APP_ID WM_CLASS
set -eu
build=$1
id=$2
class=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix

fail() {
    echo "install test: $*" >&2
    exit 1
}
need() {
    command -v "$1" >/dev/null || fail "$1 is missing ($2); tools/setup.sh installs it"
}
expect() {
    [ -f "$prefix/$1" ] || fail "not installed: $1"
}

need desktop-file-validate desktop-file-utils
need appstreamcli appstream
need convert imagemagick

cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" || fail "cmake --install failed"

# The program, its fonts, and the licence file among the documentation.
expect bin/kaTuftlet
[ -x "$prefix/bin/kaTuftlet" ] || fail "bin/kaTuftlet is not executable"
expect share/kaTuftlet/assets/fonts/unifont.otf
expect share/doc/kaTuftlet/THIRD_PARTY_LICENSES.txt
[ ! -e "$prefix/bin/THIRD_PARTY_LICENSES.txt" ] || fail "the licence file lies in bin/"

# The menu entry: valid, naming the program, the icon and the window class.
desktop=share/applications/$id.desktop
expect "$desktop"
desktop-file-validate "$prefix/$desktop" >"$tmp/desktop.log" 2>&1 || { cat "$tmp/desktop.log" >&2; fail "$desktop is not valid"; }
[ ! -s "$tmp/desktop.log" ] || { cat "$tmp/desktop.log" >&2; fail "$desktop draws remarks"; }
grep -qx "Exec=kaTuftlet" "$prefix/$desktop" || fail "$desktop does not start kaTuftlet"
grep -qx "Icon=$id" "$prefix/$desktop" || fail "$desktop does not name the icon $id"
grep -qx "StartupWMClass=$class" "$prefix/$desktop" || fail "$desktop does not name the window class $class"

# The software-centre record: valid, launching the menu entry.
metainfo=share/metainfo/$id.metainfo.xml
expect "$metainfo"
appstreamcli validate --no-net "$prefix/$metainfo" >"$tmp/metainfo.log" 2>&1 || { cat "$tmp/metainfo.log" >&2; fail "$metainfo is not valid"; }
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/$metainfo" || fail "$metainfo launches no $id.desktop"

# The icon in every size of the theme: a PNG of that size, the pet on a
# transparent ground (neither empty nor filled).
for s in 16 24 32 48 64 128 256; do
    icon=share/icons/hicolor/${s}x$s/apps/$id.png
    expect "$icon"
    [ "$(od -An -tx1 -N8 "$prefix/$icon" | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$icon is not a PNG"
    [ "$(od -An -tx1 -j16 -N8 "$prefix/$icon" | tr -d ' \n')" = "$(printf '%08x%08x' "$s" "$s")" ] || fail "$icon is not $s x $s"
    cover=$(convert "$prefix/$icon" -alpha extract -format '%[fx:mean]' info:)
    awk -v c="$cover" 'BEGIN { exit !(c > 0.15 && c < 0.85) }' || fail "$icon covers $cover of its square"
    corner=$(convert "$prefix/$icon" -alpha extract -format '%[fx:p{0,0}]' info:)
    [ "$corner" = 0 ] || fail "$icon has no transparent corner"
done

# The installed game, started from elsewhere with no asset switch, finds the
# fonts beside it and writes a picture of its title.
cd "$tmp"
if ! env -u KATUFTLET_ASSET_DIR SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy KATUFTLET_MUTE=1 \
    XDG_DATA_HOME="$tmp/data" KATUFTLET_SHOT="$tmp/title.bmp" timeout 120 "$prefix/bin/kaTuftlet" >"$tmp/run.log" 2>&1; then
    tail -20 "$tmp/run.log" >&2
    fail "the installed game did not run"
fi
[ -s "$tmp/title.bmp" ] || fail "the installed game wrote no picture"
grep -q "Font: .*unifont" "$tmp/run.log" || { tail -20 "$tmp/run.log" >&2; fail "the installed game found no Unifont"; }
grep -q "Font: .*Noto" "$tmp/run.log" || fail "the installed game found no Noto font"
! grep -q "fonts: none found" "$tmp/run.log" || fail "the installed game missed its fonts"
echo "install test: every file in place and valid; the installed game runs and finds its fonts"
