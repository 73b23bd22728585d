# What the desktop tests of the game share: a private Xvfb display, a copy of the program
# folder, the game started from it, and its windows found and given keys by xdotool. Sourced
# by a test after it has set `program` (the program folder) and `limit` (seconds for every
# wait); the rest (fail, wait_for, find_window, keys_to, ...) is tests/support/desktop.sh.

source "$(dirname "${BASH_SOURCE[0]}")/../support/desktop.sh"
begin_desktop_test vomakl-desktop Xvfb xdotool import
[ -x "$program/vomakl" ] || fail "no $program/vomakl"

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

# Through the entry dialog by keys to the main window, whose id is then in main_window: Return
# takes its first choice (a match over the folder), Tab Return the computer.
enter_match() {  # keys...
    wait_for "the entry dialog" find_window '^試合形式$'
    keys_to "$found" "$@"
    wait_for "the entry dialog to close" gone '^試合形式$'
    wait_for "the main window" find_window '^Vomak$'
    main_window=$found
}

# A menu item by its mnemonics, again until the window of this title is up (its id then in
# `opened`): keys that come before the menu bar has the focus open nothing, and Escape closes
# whatever menu they did open.
open_from_menu() {  # menu key, item key, title regex, what
    opened=""
    local end=$((SECONDS + limit))
    until [ -n "$opened" ]; do
        alive || fail "the game ended before the menu opened $4"
        [ $SECONDS -lt $end ] || fail "the menu did not open $4"
        keys_to "$main_window" "$1"
        sleep 0.3
        xdotool key --clearmodifiers "$2"
        sleep 0.5
        opened=$(window_of "$3")
        [ -n "$opened" ] || xdotool key --clearmodifiers Escape Escape
    done
}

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
