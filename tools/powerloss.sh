#!/bin/sh
# Rebuilds the power-loss model of the saves: traces a first start followed
# by a few saves (in a fresh folder, and once more with a legacy game to copy)
# with strace, then lets tools/powerloss.py enumerate every state a power
# loss could leave and start the game's store on each. Fails when a save
# that was reported complete is lost. Needs strace and python3.
set -e
cd "$(dirname "$0")/.."
SAVES=${KT_POWERLOSS_SAVES:-3}
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target kt_powerloss >/dev/null
DRIVER="$PWD/build/kt_powerloss"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
CALLS=openat,write,pwrite64,ftruncate,fsync,fdatasync,rename,renameat,renameat2,unlink,unlinkat,mkdir,mkdirat

# One traced run in $WORK/$1/root; $2 names the coins of its legacy game (0: none).
run() {
  mkdir -p "$WORK/$1/root" "$WORK/$1/check"
  cp -a "$WORK/$1/root" "$WORK/$1/before"
  XDG_DATA_HOME="$WORK/$1/root" HOME="$WORK/$1" \
    strace -qq -xx -y -s 1000000 -e trace=$CALLS -o "$WORK/$1/trace" "$DRIVER" save "$SAVES" >/dev/null
  echo "== $1"
  python3 tools/powerloss.py "$DRIVER" "$WORK/$1/trace" "$WORK/$1/root" "$WORK/$1/before" "$WORK/$1/check" "$2"
}

status=0
run fresh 0 || status=1

# A legacy game of 500 coins beside the data folder, copied at the first start.
XDG_DATA_HOME="$WORK/seed" HOME="$WORK" "$DRIVER" seed >/dev/null
mkdir -p "$WORK/legacy/root/kaQuenk"
cp "$WORK/seed/kaTuftlet/saves.dat" "$WORK/legacy/root/kaQuenk/saves.dat"
run legacy 500 || status=1
exit $status
