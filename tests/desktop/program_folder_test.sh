#!/usr/bin/env bash
# Starts the game from a copy of the program folder on a private Xvfb display: the title
# (yellow on blue) is on screen, then the entry dialog; a second start in the same login
# session shows its refusal, ends with 0 after OK, and leaves the first one running.
# Usage: program_folder_test.sh PROGRAM_FOLDER
set -euo pipefail
program="${1:?program folder}"
# Waits are polled; the limits are generous for the sanitizer build.
limit=${VOMAKL_DESKTOP_WAIT:-90}

here=$(cd "$(dirname "$0")" && pwd)
source "$here/desktop_lib.sh"

# A display of our own, the game's folder copied (it writes into it), and a login session of
# its own.
prepare_desktop

"$work/program/vomakl" >"$work/first.log" 2>&1 &
first=$!
game=$first  # ended by the clean-up, as the second start is

running() { kill -0 "$1" 2>/dev/null; }

main_window=""
find_main() {
    running "$first" || fail "the game ended early: $(cat "$work/first.log")"
    main_window=$(window_of_pid "$first" '^Vomak$')
    [ -n "$main_window" ]
}
wait_for "the main window" find_main

# Pixels of one colour in the window, from a screenshot's histogram.
count_colour() {  # window hex
    import -window "$1" -depth 8 -format %c histogram:info:- 2>/dev/null |
        awk -v c="#$2" '$0 ~ c" " { sub(":", "", $1); n += $1 } END { print n + 0 }'
}
# The title opens band by band; wait until most of it stands in yellow on the blue screen.
title_shown() {
    running "$first" || fail "the game ended during the title: $(cat "$work/first.log")"
    yellow=$(count_colour "$main_window" FFFF00)
    blue=$(count_colour "$main_window" 4020FF)
    [ "$yellow" -ge 3000 ] && [ "$blue" -ge 300000 ]
}
wait_for "the title in yellow on blue" title_shown
echo "title on screen: $yellow yellow and $blue blue pixels"

entry=""
find_entry() {
    running "$first" || fail "the game ended before the entry dialog: $(cat "$work/first.log")"
    entry=$(window_of_pid "$first" '^試合形式$')
    [ -n "$entry" ]
}
wait_for "the entry dialog" find_entry
echo "entry dialog on screen"

# A second start in the same session: the refusal box, OK, exit code 0.
"$work/program/vomakl" >"$work/second.log" 2>&1 &
second=$!
helpers=$second
refusal=""
find_refusal() {
    running "$second" || fail "the second start ended without its box: $(cat "$work/second.log")"
    refusal=$(window_of_pid "$second" '^VomakL$')
    [ -n "$refusal" ]
}
wait_for "the refusal box" find_refusal
# No window manager: give the box the focus ourselves, then press its default button;
# again now and then while the box is still up, never once it is gone.
pressed_at=-10
answered() {
    running "$second" || return 0
    if [ $((SECONDS - pressed_at)) -ge 5 ] && [ -n "$(window_of_pid "$second" '^VomakL$')" ]; then
        if timeout 5 xdotool windowfocus --sync "$refusal" 2>/dev/null; then
            xdotool key --clearmodifiers Return
            pressed_at=$SECONDS
        fi
    fi
    return 1
}
wait_for "the second start to end" answered
status=0
wait "$second" || status=$?
second="" helpers=""
[ "$status" -eq 0 ] || fail "the second start ended with $status: $(cat "$work/second.log")"
echo "second start refused and ended with 0"

running "$first" || fail "the first game ended with the second start"
[ -n "$(window_of_pid "$first" '^試合形式$')" ] || fail "the entry dialog of the first game is gone"
echo "the first game still runs"
