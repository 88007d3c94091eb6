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

# Installing right after a build of the game target alone (what tools/run.sh
# builds) must find everything it installs: each file the build makes for the
# install is made on the way to the program. Asked of Ninja, which lists the
# commands a target needs without building anything.
game_alone_makes_the_install() {
    ninja=$(sed -n 's/^CMAKE_MAKE_PROGRAM:[A-Z]*=//p' "$build/CMakeCache.txt")
    ninja=${ninja:-ninja}
    "$ninja" -C "$build" -t commands kaTuftlet >"$tmp/game_commands" || fail "ninja lists no commands of kaTuftlet"
    "$ninja" -C "$build" -t targets all | grep -v ': phony$' | sed -n 's/: [^ ]*$//p' | sed "s|^$build/||" | sort -u >"$tmp/outputs"
    sed -n 's/.* FILES "\([^"]*\)".*/\1/p' "$build/cmake_install.cmake" >"$tmp/installed"
    [ -s "$tmp/installed" ] || fail "no install rules found in $build/cmake_install.cmake"
    while read -r src; do
        case $src in "$build"/*) ;; *) continue ;; esac
        rel=${src#"$build"/}
        grep -e "^$rel\$" -e "^$rel/" "$tmp/outputs" | while read -r out; do
            made=$("$ninja" -C "$build" -t commands "$out" | tail -n 1)
            [ -z "$made" ] || grep -qxF -e "$made" "$tmp/game_commands" ||
                fail "building kaTuftlet alone does not make $out, which the install copies"
        done || exit 1
    done <"$tmp/installed"
}
if [ -f "$build/build.ninja" ]; then
    game_alone_makes_the_install
else
    echo "install test: not a Ninja build, the game target's own files are not checked"
fi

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
# It says what the About screen says: the web address as the homepage, and the
# maker its English maker line names.
web=$(sed -n 's/^KT_WEB_ADDRESS:[A-Z]*=//p' "$build/CMakeCache.txt")
source=$(sed -n 's/^CMAKE_HOME_DIRECTORY:[A-Z]*=//p' "$build/CMakeCache.txt")
grep -qF "<url type=\"homepage\">$web</url>" "$prefix/$metainfo" || fail "$metainfo has not $web as its homepage"
maker=$(sed -n 's|^ *<developer_name>\(.*\)</developer_name>$|\1|p' "$prefix/$metainfo")
made=$(sed -n 's/^about\.made\t//p' "$source/i18n/lang/en.txt")
[ -n "$maker" ] && [ -n "$made" ] || fail "no maker in $metainfo or no about.made in $source/i18n/lang/en.txt"
echo "$made" | grep -qiF "$maker" || fail "$metainfo names the maker \"$maker\", the About screen \"$made\""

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
