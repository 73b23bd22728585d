# What the desktop tests of the game share: a private Xvfb display, a copy of the program
# folder, the game started from it, and its windows found and given keys by xdotool. Sourced
# by a test after it has set `program` (the program folder) and `limit` (seconds for every
# wait); wait_for, start_display, window_of_pid and keys_to are those of
# tests/support/desktop.sh.

for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
done
[ -x "$program/vomakl" ] || { echo "FAIL: no $program/vomakl"; exit 1; }

work=$(mktemp -d /tmp/vomakl-desktop.XXXXXX)
xvfb_pid="" game="" helpers=""
cleanup() {
    for p in $game $helpers $xvfb_pid; do
        kill "$p" 2>/dev/null || true
    done
    for p in $game $helpers $xvfb_pid; do
        wait "$p" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    [ -f "$work/game.log" ] && cat "$work/game.log"
    exit 1
}

source "$(dirname "${BASH_SOURCE[0]}")/../support/desktop.sh"

# The sound server of the caller's session, kept reachable once XDG_RUNTIME_DIR is the
# test's own: true when one answers.
keep_sound_server() {
    command -v pactl >/dev/null && pactl info >/dev/null 2>&1 || return 1
    export PULSE_SERVER="unix:${XDG_RUNTIME_DIR:-/run/user/$(id -u)}/pulse/native"
    [ -S "${PULSE_SERVER#unix:}" ] || unset PULSE_SERVER
    return 0
}

# The display, then the program folder copied (the game writes into it) and a login session of
# its own.
prepare_desktop() {
    start_display
    cp -r "$program" "$work/program"
    rm -f "$work/program/S_USER.INF"
    export XDG_RUNTIME_DIR="$work/run"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
}

start_game() {  # arguments for the game
    "$work/program/vomakl" "$@" >"$work/game.log" 2>&1 &
    game=$!
}

alive() { kill -0 "$game" 2>/dev/null; }
window_of() { window_of_pid "$game" "$1"; }
found=""
find_window() {  # title regex
    alive || fail "the game ended early"
    found=$(window_of "$1")
    [ -n "$found" ]
}
gone() { [ -z "$(window_of "$1")" ]; }

# Presses Return in the box or dialog with this title, again only after a few seconds while
# it is still up: a key that came after it closed would reach the main window.
answer() {  # title regex, what
    wait_for "$2" find_window "$1"
    local end=$((SECONDS + limit)) w
    while w=$(window_of "$1") && [ -n "$w" ]; do
        [ $SECONDS -lt $end ] || fail "$2 did not close"
        keys_to "$w" Return
        local until=$((SECONDS + 3))
        while [ $SECONDS -lt $until ] && [ -n "$(window_of "$1")" ]; do
            sleep 0.1
        done
    done
}

# The game has ended by itself; its exit code must be 0.
wait_for_end() {
    wait_for "the game to end" eval '! alive'
    local status=0
    wait "$game" || status=$?
    game=""
    [ "$status" -eq 0 ] || fail "the game ended with $status"
}
