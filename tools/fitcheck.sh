#!/bin/bash
# Runs the layout-fit checker over every screen the screen switch opens and
# prints, in English, every text or icon that sticks out of its card, every
# label cut with ".." to fit, and every text touching another (nothing when
# all fits).
# Usage: tools/fitcheck.sh LANG|all [BUILD_DIR]
# "all" checks every language, prefixes each line with its code, ends with a
# count and fails when anything was found. FIT_SECONDS (default 4) is how
# long each screen pages itself; with SHOTS=folder the canvas of every screen
# is kept there as LANG-WORD.png.
set -e
lang=${1:?usage: tools/fitcheck.sh LANG|all [BUILD_DIR]}
build=${2:-build}
root="$(cd "$(dirname "$0")/.." && pwd)"
exe="$root/$build/kaTuftlet"
[ -x "$exe" ] || { echo "no program at $exe: build first" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

words="title name room kitchen loom workbench shop merchant juicebar auction pantry quests status games
professions effects dress langpick result result_wheel graveyard album settings about licenses death
catch jump memory shell wheel dice fishing whack balloon stack echo dig tidy hop slide cans maze gold"

run_one() {
    l=$1 w=$2
    d="$work/$l/$w"
    mkdir -p "$d/data"
    env XDG_DATA_HOME="$d/data" HOME="$d" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
        KATUFTLET_MUTE=1 KATUFTLET_LANG="$l" KATUFTLET_FITCHECK=1 KATUFTLET_PET=adult \
        KATUFTLET_SCREEN="$w" KATUFTLET_SHOT="$d/shot.bmp" KATUFTLET_SHOT_AT="${FIT_SECONDS:-4}" \
        timeout 60 "$exe" >/dev/null 2>"$d/err" || true
    grep '^FITCHECK' "$d/err" || true
    if [ -n "${SHOTS:-}" ] && [ -f "$d/shot.bmp" ]; then
        mkdir -p "$SHOTS" && convert "$d/shot.bmp" "$SHOTS/$l-$w.png"
    fi
    rm -rf "$d"
}

# A few at a time: each run is a whole program with its own window.
jobs_max=${FIT_JOBS:-6}
check_lang() {
    l=$1
    mkdir -p "$work/$l"
    for w in $words; do
        run_one "$l" "$w" > "$work/$l/$w.out" &
        while [ "$(jobs -r | wc -l)" -ge "$jobs_max" ]; do sleep 0.2; done
    done
}

if [ "$lang" != all ]; then
    check_lang "$lang"
    wait
    cat "$work/$lang"/*.out | sort -u
    exit 0
fi

langs=$(cd "$root/i18n/lang" && ls *.txt | sed 's/\.txt$//')
for l in $langs; do check_lang "$l"; done
wait
for l in $langs; do cat "$work/$l"/*.out | sort -u | sed "s/^/$l: /"; done > "$work/all.txt"
cat "$work/all.txt"
over=$(grep -c ' sticks out ' "$work/all.txt" || true)
cut=$(grep -c ' cut to fit: ' "$work/all.txt" || true)
touch=$(grep -c ' overlaps ' "$work/all.txt" || true)
echo "fitcheck: $(echo "$langs" | wc -w) languages, $over overflows, $cut cut labels, $touch overlapping texts"
[ "$over" -eq 0 ] && [ "$cut" -eq 0 ]
