# The pieces every desktop test script shares. Source it once the script has set `work` (its
# scratch folder), `limit` (the seconds one wait may take) and its own fail():
#   wait_for WHAT COMMAND...    polls COMMAND until it succeeds, at most `limit` seconds
#   start_display               a private Xvfb display (its process in xvfb_pid), in DISPLAY
#   window_of_pid PID TITLE     the first visible window of PID whose title matches; "" if none
#   keys_to WINDOW KEYS...      gives WINDOW the focus (there is no window manager), then types

wait_for() {
    local what=$1
    shift
    local end=$((SECONDS + limit))
    until "$@"; do
        [ $SECONDS -lt $end ] || fail "timed out waiting for $what"
        sleep 0.1
    done
}

# Xvfb picks a free display number and tells it through the descriptor. It must not reset
# when its last client goes: the test's own xdotool calls come and go while the game is still
# starting, and a game that connects during the reset is refused.
start_display() {
    exec 3>"$work/display"
    Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    exec 3>&-
    wait_for "the X server" test -s "$work/display"
    export DISPLAY=":$(head -n1 "$work/display")"
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
}

window_of_pid() {
    xdotool search --all --onlyvisible --pid "$1" --name "$2" 2>/dev/null | head -n1
}

keys_to() {
    local w=$1
    shift
    timeout 5 xdotool windowfocus --sync "$w" 2>/dev/null || true
    xdotool key --clearmodifiers "$@"
}
