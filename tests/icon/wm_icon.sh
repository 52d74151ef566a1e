#!/bin/sh
# The real executable on its own X server: its main window offers the window
# manager the program icon's two drawings.
#   wm_icon.sh BRIVANE_EXECUTABLE SCRIPTS_DIR CHECKER
set -eu
exe=$1
checker=$3
. "$2/xvfb.sh"

start_xvfb 1024x768x24
export QT_QPA_PLATFORM=xcb
"$exe" &
app=$!
id=$(wait_for_window "Brivane." 30) || { kill "$app"; echo "FAIL: the main window did not appear" >&2; exit 1; }

status=0
xprop -id "$id" -notype -f _NET_WM_ICON 32c _NET_WM_ICON | "$checker" || status=1
kill "$app"
wait "$app" 2>/dev/null || true
exit $status
