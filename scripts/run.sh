#!/bin/sh
# Installs what is missing, builds Brivane and runs it. On a machine with no
# display it runs the program on a virtual display instead, enters the help's
# worked example (1011 + 1001) with real clicks and saves screenshots.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" build

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$root/build/Brivane"
fi

. "$root/scripts/xvfb.sh"
start_xvfb 1024x768x24
export QT_QPA_PLATFORM=xcb
"$root/build/Brivane" &
app=$!
if ! window=$(wait_for_window "Brivane." 20); then
    echo "run: the main window did not appear" >&2
    kill "$app" 2>/dev/null || true
    exit 1
fi
sleep 0.3
out_dir=${BRIVANE_SCREENSHOTS:-$root/build}
import -window "$window" "$out_dir/brivane-start.png"

# Screen points of the input squares A0, A1, A3, B0 and B3: the client area
# opens at 67, 49, the panel's inner corner is 60, 42 inside it.
for square in "90 50" "90 160" "94 350" "90 70" "94 370"; do
    set -- $square
    xdotool mousemove $((67 + 60 + $1 + 6)) $((49 + 42 + $2 + 7)) click 1
done
sleep 0.3
import -window "$window" "$out_dir/brivane-example.png"

# "Quitter"
xdotool mousemove $((67 + 210 + 100)) $((49 + 8 + 12)) click 1
status=0
wait "$app" || status=$?
echo "No display here: Brivane ran on a virtual display. Screenshots:"
echo "  $out_dir/brivane-start.png    (the window as it opens)"
echo "  $out_dir/brivane-example.png  (after clicking A = 1011 and B = 1001: 11 + 9 = 20)"
exit "$status"
