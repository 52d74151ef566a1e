# Sourced by the other scripts: starts a private Xvfb on a free display and
# stops it when the calling script exits.
#   start_xvfb [WIDTHxHEIGHTxDEPTH]   exports DISPLAY and XDG_RUNTIME_DIR

start_xvfb() {
    _xvfb_dir=$(mktemp -d "${TMPDIR:-/tmp}/brivane-xvfb.XXXXXX")
    chmod 700 "$_xvfb_dir"
    _xvfb_fifo="$_xvfb_dir/displayfd"
    mkfifo "$_xvfb_fifo"
    Xvfb -displayfd 3 -screen 0 "${1:-1024x768x24}" -nolisten tcp -noreset 3>"$_xvfb_fifo" 2>"$_xvfb_dir/xvfb.log" &
    _xvfb_pid=$!
    trap stop_xvfb EXIT
    trap 'exit 130' INT TERM
    _xvfb_display=$(timeout 20 head -n 1 "$_xvfb_fifo" || true)
    if [ -z "$_xvfb_display" ]; then
        echo "Xvfb did not start:" >&2
        cat "$_xvfb_dir/xvfb.log" >&2
        return 1
    fi
    export DISPLAY=":$_xvfb_display"
    export XDG_RUNTIME_DIR="$_xvfb_dir"
}

stop_xvfb() {
    if [ -n "${_xvfb_pid:-}" ]; then
        kill "$_xvfb_pid" 2>/dev/null || true
        wait "$_xvfb_pid" 2>/dev/null || true
        _xvfb_pid=""
    fi
    [ -n "${_xvfb_dir:-}" ] && rm -rf "$_xvfb_dir"
    _xvfb_dir=""
}

# wait_for_window NAME [SECONDS]: waits until a mapped window of that exact name
# exists; prints its id.
wait_for_window() {
    _deadline=$(( $(date +%s) + ${2:-20} ))
    while [ "$(date +%s)" -le "$_deadline" ]; do
        _id=$(xdotool search --onlyvisible --name "^$(printf '%s' "$1" | sed 's/[.]/[.]/g')\$" 2>/dev/null | head -n 1 || true)
        if [ -n "$_id" ]; then
            echo "$_id"
            return 0
        fi
        sleep 0.05
    done
    return 1
}
