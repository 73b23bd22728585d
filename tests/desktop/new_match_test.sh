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

here=$(cd "$(dirname "$0")" && pwd)
source "$here/desktop_lib.sh"

prepare_desktop
exe="$work/program/vomakl"
share="$work/share"
mkdir "$share" "$work/cwd"

# A descriptor without close-on-exec, as a careless launcher leaves one to the game.
: >"$work/marker"
exec 7<"$work/marker"
(cd "$work/cwd" && exec "$exe" -platform xcb /EJ /N:Desk "/F:$share") >"$work/game.log" 2>&1 &
game=$!
exec 7<&-

# The processes running the program copy, one pid to a line.
processes_of_program() {
    local p
    for p in /proc/[0-9]*; do
        [ "$(readlink "$p/exe" 2>/dev/null)" = "$exe" ] && echo "${p#/proc/}"
    done
    return 0
}
args_of() { tr '\0' '\n' <"/proc/$1/cmdline" | tail -n +2; }

enter_match Return  # a network match: the game waits alone in the placement
wait_for "the slot file" test -f "$share/S_GAME.INF"
old_args=$(args_of "$game")
[ "$(readlink "/proc/$game/fd/7")" = "$work/marker" ] || fail "the game does not hold descriptor 7"

# 新しい対戦 through the menu's mnemonics: its question.
ask_new_match() {
    open_from_menu alt+f n '^VomakL：お知らせ$' "the question of 新しい対戦"
    question=$opened
}

ask_new_match
echo "the question is on screen"
if [ -n "${VOMAKL_DESKTOP_SHOTS:-}" ]; then
    import -window root "$VOMAKL_DESKTOP_SHOTS/new_match_question.png"
fi
keys_to "$question" alt+n
wait_for "the question to close" gone '^VomakL：お知らせ$'
sleep 1
alive || fail "No ended the game"
[ -n "$(window_of '^Vomak$')" ] || fail "No closed the main window"
[ -f "$share/S_GAME.INF" ] || fail "No left the match"
[ "$(processes_of_program)" = "$game" ] || fail "No started another game: $(processes_of_program)"
[ ! -f "$share/S_USER.INF" ] || ! grep -q '^RWIN=' "$share/S_USER.INF" ||
    fail "No wrote the closing's settings"
echo "No keeps the match"

ask_new_match
keys_to "$question" alt+y
old=$game
wait_for_end
echo "the old game ended with 0"
grep -q '^\[Desk\]'$'\r''$' "$share/S_USER.INF" || fail "no section of the player"
grep -q '^RWIN=-\?[0-9]\+ -\?[0-9]\+ [0-9]\+ [0-9]\+'$'\r''$' "$share/S_USER.INF" ||
    fail "the closing wrote no RWIN: $(cat "$share/S_USER.INF")"
[ ! -e "$share/S_GAME.INF" ] || fail "the last one to leave kept the slot file"
echo "the settings are written and the match is left"

# The new game is no child of this script, but it is `game` from here on: the windows are
# looked up by it, and it is ended with the script.
found_new() {
    game=$(processes_of_program | grep -vx "$old" | head -n1 || true)
    [ -n "$game" ]
}
wait_for "the new game" found_new
[ "$(args_of "$game")" = "$old_args" ] ||
    fail "the new game has other arguments: $(args_of "$game" | tr '\n' ' ')"
[ "$(readlink "/proc/$game/cwd")" = "$work/cwd" ] || fail "the new game runs elsewhere"
echo "a new game $game runs the same program with: $(echo "$old_args" | tr '\n' ' ')"

# Past the guard into its entry dialog, never the refusal.
entry_or_refusal() {
    alive || fail "the new game ended early"
    [ -z "$(window_of '^VomakL$')" ] || fail "the new game was refused"
    found=$(window_of '^試合形式$')
    [ -n "$found" ]
}
wait_for "the new game's entry dialog" entry_or_refusal
for fd in /proc/"$game"/fd/*; do
    [ "$(readlink "$fd")" != "$work/marker" ] || fail "the old game's descriptor reached the new one"
done
echo "the new game is past the guard and holds none of the old one's descriptors"

# Its own switches hold: the shared folder of /F:, and it plays there.
keys_to "$found" Return
wait_for "the new game's slot file" test -f "$share/S_GAME.INF"
echo "the new game joined a match in the same shared folder"
wait_for "the new main window" find_window '^Vomak$'
main_window=$found
open_from_menu alt+f x '^VomakL：お知らせ$' "the new game's question to quit"
keys_to "$opened" alt+y
wait_for "the new game to end" eval '! alive'
game=""
[ -z "$(processes_of_program)" ] || fail "a game still runs: $(processes_of_program)"
echo "the new game ended through 終了, and no other started"
