#!/usr/bin/env bash
# 新しい対戦 on a private Xvfb display, with the keyboard on the real menu bar. The game runs
# with switches of its own and of the toolkit, from a working folder of its own, and holds a
# descriptor it inherited. In a shared-folder match it asks first: No keeps the match. Yes
# ends it as 終了 does (exit code 0, the settings written, the slot file left), and a new
# process of the same program, with the same arguments and working folder and none of the
# old one's descriptors, starts past the one-instance guard into its entry dialog and plays.
# Usage: new_match_test.sh PROGRAM_FOLDER
# VOMAKL_DESKTOP_SHOTS=DIR keeps a screenshot of the question there.
set -euo pipefail
program="${1:?program folder}"
limit=${VOMAKL_DESKTOP_WAIT:-90}

for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
done
[ -x "$program/vomakl" ] || { echo "FAIL: no $program/vomakl"; exit 1; }

work=$(mktemp -d /tmp/vomakl-desktop.XXXXXX)
xvfb_pid="" game="" new=""
cleanup() {
    for p in $new $game $xvfb_pid; do
        kill "$p" 2>/dev/null || true
    done
    for p in $game $xvfb_pid; do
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

# wait_for, start_display, window_of_pid, keys_to.
source "$(dirname "$0")/../support/desktop.sh"

start_display

cp -r "$program" "$work/program"
exe="$work/program/vomakl"
share="$work/share"
mkdir "$share" "$work/cwd"
export XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# A descriptor without close-on-exec, as a careless launcher leaves one to the game.
: >"$work/marker"
exec 7<"$work/marker"
(cd "$work/cwd" && exec "$exe" -platform xcb /EJ /N:Desk "/F:$share") >"$work/game.log" 2>&1 &
game=$!
exec 7<&-

alive() { kill -0 "$1" 2>/dev/null; }
found=""
find_window() {  # pid, title regex
    alive "$1" || fail "process $1 ended early"
    found=$(window_of_pid "$1" "$2")
    [ -n "$found" ]
}
gone() { [ -z "$(window_of_pid "$1" "$2")" ]; }
# The processes running the program copy, one pid to a line.
processes_of_program() {
    local p
    for p in /proc/[0-9]*; do
        [ "$(readlink "$p/exe" 2>/dev/null)" = "$exe" ] && echo "${p#/proc/}"
    done
    return 0
}
args_of() { tr '\0' '\n' <"/proc/$1/cmdline" | tail -n +2; }

wait_for "the entry dialog" find_window "$game" '^試合形式$'
keys_to "$found" Return  # a network match: the game waits alone in the placement
wait_for "the entry dialog to close" gone "$game" '^試合形式$'
wait_for "the main window" find_window "$game" '^Vomak$'
main_window=$found
wait_for "the slot file" test -f "$share/S_GAME.INF"
old_args=$(args_of "$game")
[ "$(readlink "/proc/$game/fd/7")" = "$work/marker" ] || fail "the game does not hold descriptor 7"

# Chooses 新しい対戦 through the menu's mnemonics until the question is up.
ask_new_match() {
    local box=""
    local end=$((SECONDS + limit))
    until [ -n "$box" ]; do
        [ $SECONDS -lt $end ] || fail "the menu did not ask"
        keys_to "$main_window" alt+f
        sleep 0.3
        xdotool key --clearmodifiers n
        sleep 0.5
        box=$(window_of_pid "$game" '^VomakL：お知らせ$')
        [ -n "$box" ] || xdotool key --clearmodifiers Escape Escape
    done
    question=$box
}

ask_new_match
echo "the question is on screen"
if [ -n "${VOMAKL_DESKTOP_SHOTS:-}" ]; then
    import -window root "$VOMAKL_DESKTOP_SHOTS/new_match_question.png"
fi
keys_to "$question" alt+n
wait_for "the question to close" gone "$game" '^VomakL：お知らせ$'
sleep 1
alive "$game" || fail "No ended the game"
[ -n "$(window_of_pid "$game" '^Vomak$')" ] || fail "No closed the main window"
[ -f "$share/S_GAME.INF" ] || fail "No left the match"
[ "$(processes_of_program)" = "$game" ] || fail "No started another game: $(processes_of_program)"
[ ! -f "$share/S_USER.INF" ] || ! grep -q '^RWIN=' "$share/S_USER.INF" ||
    fail "No wrote the closing's settings"
echo "No keeps the match"

ask_new_match
keys_to "$question" alt+y
ended() { ! alive "$game"; }
wait_for "the old game to end" ended
status=0
wait "$game" || status=$?
old=$game
game=""
[ "$status" -eq 0 ] || fail "the old game ended with $status"
echo "the old game ended with 0"
grep -q '^\[Desk\]'$'\r''$' "$share/S_USER.INF" || fail "no section of the player"
grep -q '^RWIN=-\?[0-9]\+ -\?[0-9]\+ [0-9]\+ [0-9]\+'$'\r''$' "$share/S_USER.INF" ||
    fail "the closing wrote no RWIN: $(cat "$share/S_USER.INF")"
[ ! -e "$share/S_GAME.INF" ] || fail "the last one to leave kept the slot file"
echo "the settings are written and the match is left"

found_new() {
    new=$(processes_of_program | grep -vx "$old" | head -n1 || true)
    [ -n "$new" ]
}
wait_for "the new game" found_new
[ "$(args_of "$new")" = "$old_args" ] ||
    fail "the new game has other arguments: $(args_of "$new" | tr '\n' ' ')"
[ "$(readlink "/proc/$new/cwd")" = "$work/cwd" ] || fail "the new game runs elsewhere"
echo "a new game $new runs the same program with: $(echo "$old_args" | tr '\n' ' ')"

# Past the guard into its entry dialog, never the refusal.
entry_or_refusal() {
    alive "$new" || fail "the new game ended early"
    [ -z "$(window_of_pid "$new" '^VomakL$')" ] || fail "the new game was refused"
    found=$(window_of_pid "$new" '^試合形式$')
    [ -n "$found" ]
}
wait_for "the new game's entry dialog" entry_or_refusal
for fd in /proc/"$new"/fd/*; do
    [ "$(readlink "$fd")" != "$work/marker" ] || fail "the old game's descriptor reached the new one"
done
echo "the new game is past the guard and holds none of the old one's descriptors"

# Its own switches hold: the shared folder of /F:, and it plays there.
keys_to "$found" Return
wait_for "the new game's slot file" test -f "$share/S_GAME.INF"
echo "the new game joined a match in the same shared folder"
wait_for "the new main window" find_window "$new" '^Vomak$'
main_window=$found
box=""
quit_asked() {
    alive "$new" || fail "the new game ended early"
    keys_to "$main_window" alt+f
    sleep 0.3
    xdotool key --clearmodifiers x
    sleep 0.5
    box=$(window_of_pid "$new" '^VomakL：お知らせ$')
    [ -n "$box" ] || { xdotool key --clearmodifiers Escape Escape; return 1; }
}
wait_for "the new game's question to quit" quit_asked
keys_to "$box" alt+y
new_ended() { ! alive "$new"; }
wait_for "the new game to end" new_ended
new=""
[ -z "$(processes_of_program)" ] || fail "a game still runs: $(processes_of_program)"
echo "the new game ended through 終了, and no other started"
