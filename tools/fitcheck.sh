#!/bin/bash
# Runs the layout-fit checker over every screen the screen switch opens, in
# one language, and prints what sticks out or overlaps (nothing when all fits).
# Usage: tools/fitcheck.sh LANG [BUILD_DIR]
# With SHOTS=folder the canvas of every screen is kept there as LANG-WORD.png.
set -e
lang=${1:?usage: tools/fitcheck.sh LANG [BUILD_DIR]}
build=${2:-build}
exe="$(cd "$(dirname "$0")/.." && pwd)/$build/kaTuftlet"
[ -x "$exe" ] || { echo "no program at $exe: build first" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

words="title name room kitchen loom workbench shop merchant juicebar auction pantry quests status games
professions effects dress langpick result result_wheel graveyard album settings about licenses death
catch jump memory shell wheel dice fishing whack balloon stack echo dig tidy hop slide cans maze gold"

run_one() {
    w=$1
    d="$work/$w"
    mkdir -p "$d/data"
    env XDG_DATA_HOME="$d/data" HOME="$d" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
        KATUFTLET_MUTE=1 KATUFTLET_LANG="$lang" KATUFTLET_FITCHECK=1 KATUFTLET_PET=adult \
        KATUFTLET_SCREEN="$w" KATUFTLET_SHOT="$d/shot.bmp" KATUFTLET_SHOT_AT=4 \
        timeout 60 "$exe" >/dev/null 2>"$d/err" || true
    grep '^FITCHECK' "$d/err" || true
    if [ -n "${SHOTS:-}" ] && [ -f "$d/shot.bmp" ]; then
        mkdir -p "$SHOTS" && convert "$d/shot.bmp" "$SHOTS/$lang-$w.png"
    fi
}

for w in $words; do
    run_one "$w" > "$work/$w.out" &
    # A few at a time: each run is a whole program with its own window.
    while [ "$(jobs -r | wc -l)" -ge 6 ]; do sleep 0.2; done
done
wait
cat "$work"/*.out | sort -u
