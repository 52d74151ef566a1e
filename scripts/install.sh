#!/bin/sh
# Installs what is missing, builds Brivane and installs it with its desktop
# entry and icons under PREFIX (default /usr/local).
#   install.sh [PREFIX]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
prefix=${1:-/usr/local}
"$root/scripts/setup.sh"
"$root/scripts/build.sh" build-release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF

# The nearest existing directory of the prefix tells whether sudo is needed.
existing=$prefix
while [ ! -d "$existing" ]; do
    existing=$(dirname "$existing")
done
SUDO=""
if [ ! -w "$existing" ] && [ "$(id -u)" -ne 0 ] && command -v sudo >/dev/null 2>&1; then
    SUDO="sudo"
fi
$SUDO cmake --install "$root/build-release" --prefix "$prefix"
echo "Brivane is installed in $prefix/bin, its desktop entry in $prefix/share/applications."
