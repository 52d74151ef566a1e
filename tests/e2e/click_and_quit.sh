#!/bin/sh
# The real executable on its own X server: a real pointer click on the A0
# square lights C0 and S0 on the screen, and "Quitter" ends the process with
# status 0.
#   click_and_quit.sh BRIVANE_EXECUTABLE SCRIPTS_DIR
set -eu
exe=$1
. "$2/xvfb.sh"

fail() {
    echo "FAIL: $*" >&2
    [ -n "${app:-}" ] && kill "$app" 2>/dev/null
    exit 1
}

# Colour of one screen pixel, as RRGGBB.
pixel() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- | sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr a-f A-F
}

start_xvfb 1024x768x24
export QT_QPA_PLATFORM=xcb
"$exe" &
app=$!
wait_for_window "Brivane." 30 >/dev/null || fail "the main window did not appear"
sleep 0.3

# The diagram's point (x, y) is on the screen at client (67, 49) + panel (58, 40)
# + border (2, 2).
sx() { echo $((67 + 60 + $1)); }
sy() { echo $((49 + 42 + $1)); }

[ "$(pixel "$(sx 96)" "$(sy 57)")" = FFFFFF ] || fail "A0 square is not white at start"
[ "$(pixel "$(sx 91)" "$(sy 52)")" = 000000 ] || fail "A0 square frame is not where it should be"
[ "$(pixel "$(sx 216)" "$(sy 32)")" = FFFFFF ] || fail "C0 lamp is not white at start"

xdotool mousemove "$(sx 96)" "$(sy 57)" click 1
sleep 0.3

[ "$(pixel "$(sx 96)" "$(sy 57)")" = FF0000 ] || fail "A0 square did not turn red: $(pixel "$(sx 96)" "$(sy 57)")"
[ "$(pixel "$(sx 216)" "$(sy 32)")" = FF0F50 ] || fail "C0 lamp did not light"
[ "$(pixel "$(sx 460)" "$(sy 48)")" = FF0F50 ] || fail "S0 lamp did not light"
[ "$(pixel "$(sx 216)" "$(sy 82)")" = FFFFFF ] || fail "Ra0 lamp lit"

# "Quitter": the button's middle, 210 + 100, 8 + 12 in the client area.
xdotool mousemove $((67 + 310)) $((49 + 20)) click 1
i=0
while kill -0 "$app" 2>/dev/null; do
    i=$((i + 1))
    [ "$i" -le 100 ] || fail "the process did not end after Quitter"
    sleep 0.05
done
status=0
wait "$app" || status=$?
app=""
[ "$status" -eq 0 ] || fail "exit status $status"
echo "PASS"
