#!/bin/sh
# Installs, from Debian's archive, every package that building, running and
# testing Brivane needs. Safe to run again: packages already present are skipped.
set -eu

PACKAGES="
cmake
g++
ninja-build
qt6-base-dev
qt6-base-dev-tools
libgl-dev
xvfb
xauth
x11-utils
xdotool
imagemagick
fonts-liberation2
fonts-dejavu-core
binutils-mingw-w64-x86-64
icoutils
desktop-file-utils
libbenchmark-dev
libxcb1-dev
"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

if [ -z "$missing" ]; then
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
elif command -v sudo >/dev/null 2>&1; then
    SUDO="sudo"
else
    echo "setup: these packages are missing and this user cannot install them:$missing" >&2
    exit 1
fi

echo "setup: installing$missing"
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -q
# shellcheck disable=SC2086
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
