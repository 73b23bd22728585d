# The pieces every desktop test script shares. Source it, set `limit` (the seconds one wait
# may take), then call begin_desktop_test:
#   begin_desktop_test NAME TOOLS...  fails unless every tool is installed, makes the scratch
#                               folder `work` (/tmp/NAME.*) and ends `game`, the pids in
#                               `helpers` and the display when the script exits
#   fail WHAT                   says what failed, with the game's log, and exits 1
#   wait_for WHAT COMMAND...    polls COMMAND until it succeeds, at most `limit` seconds
#   start_display               a private Xvfb display (its process in xvfb_pid), in DISPLAY
#   window_of_pid PID TITLE     the first visible window of PID whose title matches; "" if none
#   keys_to WINDOW KEYS...      gives WINDOW the focus (there is no window manager), then types
#   alive, window_of TITLE, find_window TITLE (the window in `found`), gone TITLE
#                               the same for the game whose pid is in `game`

begin_desktop_test() {
    local name=$1 tool
    shift
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
    done
    work=$(mktemp -d "/tmp/$name.XXXXXX")
    xvfb_pid="" game="" helpers="" found=""
    trap end_desktop_test EXIT
}

end_desktop_test() {
    local p
    for p in $game $helpers $xvfb_pid; do
        kill "$p" 2>/dev/null || true
    done
    for p in $game $helpers $xvfb_pid; do
        wait "$p" 2>/dev/null || true
    done
    rm -rf "$work"
}

fail() {
    echo "FAIL: $*"
    [ -f "$work/game.log" ] && cat "$work/game.log"
    exit 1
}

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

alive() { kill -0 "$game" 2>/dev/null; }
window_of() { window_of_pid "$game" "$1"; }
find_window() {
    alive || fail "the game ended early"
    found=$(window_of "$1")
    [ -n "$found" ]
}
gone() { [ -z "$(window_of "$1")" ]; }
