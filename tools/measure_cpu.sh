#!/bin/bash
# Measures the CPU share of the game sitting in the room on a virtual X display
# (Xvfb, no window manager, no GPU): focused with the pointer moving, unfocused,
# and hidden (unmapped). Each state is measured over 20 s from the process's
# own utime + stime in /proc/PID/stat; run it a few times and take the spread.
#   tools/measure_cpu.sh [build dir] [window size]
# Needs xvfb-run and the X11 headers (for the small helper tools/xwindow.c).
set -e
build=$(realpath "${1:-build}")
size=${2:-1280x720}
src=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cc -O2 -o "$work/xwindow" "$src/xwindow.c" -lX11

cat > "$work/run.sh" <<INNER
#!/bin/bash
cpu() { awk '{print \$14 + \$15}' /proc/\$1/stat; }
share() {  # pid seconds action...
    local pid=\$1 secs=\$2; shift 2
    local t0=\$(cpu \$pid) s0=\$(date +%s.%N)
    "\$@" &
    local helper=\$!
    sleep \$secs
    local t1=\$(cpu \$pid) s1=\$(date +%s.%N)
    wait \$helper 2>/dev/null || true
    echo "(\$t1 - \$t0) / $(getconf CLK_TCK) / (\$s1 - \$s0) * 100" | bc -l | xargs printf '%.1f%%\n'
}
export HOME=$work/home XDG_DATA_HOME=$work/data SDL_AUDIODRIVER=dummy KATUFTLET_MUTE=1
export KATUFTLET_ASSET_DIR=$build KATUFTLET_SIZE=$size KATUFTLET_SCREEN=room KATUFTLET_PET=adult KATUFTLET_DECOR=all
mkdir -p \$HOME \$XDG_DATA_HOME
$build/kaTuftlet > $work/game.log 2>&1 &
game=\$!
sleep 6
$work/xwindow Tuftlet focus
printf 'focused, pointer moving: '; share \$game 20 $work/xwindow Tuftlet wiggle 20
$work/xwindow Tuftlet blur
sleep 1
printf 'unfocused:               '; share \$game 20 sleep 0
$work/xwindow Tuftlet hide
sleep 1
printf 'minimized (unmapped):    '; share \$game 20 sleep 0
kill -TERM \$game
wait \$game
grep -m1 'renderer:' $work/game.log
INNER
chmod +x "$work/run.sh"
xvfb-run -a -s '-screen 0 1920x1080x24' "$work/run.sh"
