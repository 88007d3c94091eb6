#!/bin/sh
# Installs the Debian packages kaTuftlet needs to build, run and test.
# Safe to run again: when everything is present it returns at once.
set -e

PKGS="build-essential cmake ninja-build ccache pkg-config \
libsdl2-dev libpango1.0-dev libcairo2-dev libfontconfig-dev libglib2.0-dev \
libsodium-dev libicu-dev libgtest-dev libgmock-dev libbenchmark-dev \
fonts-unifont fonts-noto-core clang libclang-rt-14-dev \
xvfb xauth dbus imagemagick sox desktop-file-utils appstream"

missing=""
for p in $PKGS; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

if [ -z "$missing" ]; then
    exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi

echo "setup: installing$missing"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
