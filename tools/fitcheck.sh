#!/bin/bash
# Runs the layout-fit checker over every screen the screen switch opens and
# prints, in English, every text or icon that sticks out of its card, every
# label or name cut with ".." to fit, and every text touching another text
# or an icon beside it (nothing when all fits).
# Usage: tools/fitcheck.sh LANG|all [BUILD_DIR]  (BUILD_DIR below the source
# tree, or an absolute path)
# "all" checks every language, prefixes each line with its code, ends with a
# count by kind (cut names also by screen and language) and fails on any
# overflow, cut label, sentence or name, or overlap. FIT_SECONDS (default 4) is how
# long each screen pages itself, at 60 frames a second of the game's own
# clock: the frames run back to back, nothing waits for the wall clock. One
# run of the program per language walks all the screens, each from a fresh
# start; with SHOTS=folder the canvas of every screen is kept there as
# LANG-WORD.png.
set -e
lang=${1:?usage: tools/fitcheck.sh LANG|all [BUILD_DIR]}
build=${2:-build}
root="$(cd "$(dirname "$0")/.." && pwd)"
case $build in
    /*) exe="$build/kaTuftlet" ;;
    *) exe="$root/$build/kaTuftlet" ;;
esac
[ -x "$exe" ] || { echo "no program at $exe: build first" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

# Every word the screen switch opens, as the program lists them.
words=$("$exe" --screen-words)
[ -n "$words" ] || { echo "$exe lists no screen words" >&2; exit 2; }
list=$(echo $words | tr ' ' ,)

# The program in language $l on a fresh data folder under $d, with these
# switches and at most this many seconds; its findings add up in $d/err.
play() {
    local d=$1 limit=$2
    shift 2
    rm -rf "$d/data" && mkdir -p "$d/data"
    env XDG_DATA_HOME="$d/data" HOME="$d" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
        TZ=UTC KATUFTLET_MUTE=1 KATUFTLET_LANG="$l" KATUFTLET_FITCHECK=1 KATUFTLET_PET=adult \
        KATUFTLET_SHOT_AT="${FIT_SECONDS:-4}" "$@" timeout "$limit" "$exe" >/dev/null 2>>"$d/err"
}

check_lang() {
    l=$1
    d="$work/$l"
    mkdir -p "$d"
    : > "$d/err"
    # Only kept canvases are written: the walk ends each screen at its time.
    shot=()
    [ -z "${SHOTS:-}" ] || shot=(KATUFTLET_SHOT="$d/shot.bmp")
    if ! play "$d" 600 KATUFTLET_FITSCREENS="$list" "${shot[@]}"; then
        # The walk ended early (a crash, a hang): every screen again in a run
        # of its own, so the others are still checked.
        for w in $words; do play "$d" 60 KATUFTLET_SCREEN="$w" KATUFTLET_SHOT="$d/shot-$w.bmp" || true; done
    fi
    grep '^FITCHECK' "$d/err" | sort -u || true
    if [ -n "${SHOTS:-}" ]; then
        mkdir -p "$SHOTS"
        for w in $words; do
            if [ -f "$d/shot-$w.bmp" ]; then convert "$d/shot-$w.bmp" "$SHOTS/$l-$w.png"; fi
        done
    fi
    rm -rf "$d"
}

if [ "$lang" != all ]; then
    check_lang "$lang"
    exit 0
fi

# A few languages at a time: each run is a whole program with its own window.
jobs_max=${FIT_JOBS:-6}
langs=$(cd "$root/i18n/lang" && ls *.txt | sed 's/\.txt$//')
for l in $langs; do
    check_lang "$l" > "$work/$l.out" &
    while [ "$(jobs -r | wc -l)" -ge "$jobs_max" ]; do sleep 0.2; done
done
wait
for l in $langs; do sed "s/^/$l: /" "$work/$l.out"; done > "$work/all.txt"
cat "$work/all.txt"
over=$(grep -c ' sticks out ' "$work/all.txt" || true)
cut=$(grep -c ' text ".*" cut to fit: ' "$work/all.txt" || true)
names=$(grep -c ' name ".*" cut to fit: ' "$work/all.txt" || true)
touch=$(grep -c ' overlaps ' "$work/all.txt" || true)
# Where the cut names are, so a fix knows where to look.
if [ "$names" -gt 0 ]; then
    echo "fitcheck: names cut by screen: $(grep ' name ".*" cut to fit: ' "$work/all.txt" | awk '{print $3}' |
        sort | uniq -c | sort -rn | awk '{printf "%s%s %s", (NR > 1 ? ", " : ""), $2, $1}')"
    echo "fitcheck: names cut by language: $(grep ' name ".*" cut to fit: ' "$work/all.txt" | cut -d: -f1 |
        sort | uniq -c | sort -rn | awk '{printf "%s%s %s", (NR > 1 ? ", " : ""), $2, $1}')"
fi
echo "fitcheck: $(echo "$langs" | wc -w) languages, $over overflows, $cut cut labels, $touch overlapping texts," \
    "$names cut names"
[ "$over" -eq 0 ] && [ "$cut" -eq 0 ] && [ "$touch" -eq 0 ] && [ "$names" -eq 0 ]
