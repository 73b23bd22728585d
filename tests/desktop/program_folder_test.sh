#!/usr/bin/env bash
# Starts the game from a copy of the program folder on a private Xvfb display: the title
# (yellow on blue) is on screen, then the entry dialog; a second start in the same login
# session shows its refusal, ends with 0 after OK, and leaves the first one running.
# Usage: program_folder_test.sh PROGRAM_FOLDER
set -euo pipefail
program="${1:?program folder}"
# Waits are polled; the limits are generous for the sanitizer build.
limit=${VOMAKL_DESKTOP_WAIT:-90}

for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
done
[ -x "$program/vomakl" ] || { echo "FAIL: no $program/vomakl"; exit 1; }

work=$(mktemp -d /tmp/vomakl-desktop.XXXXXX)
xvfb_pid="" first="" second=""
cleanup() {
    for p in $second $first $xvfb_pid; do
        kill "$p" 2>/dev/null || true
    done
    for p in $second $first $xvfb_pid; do
        wait "$p" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

# wait_for, start_display, window_of_pid, keys_to.
source "$(dirname "$0")/../support/desktop.sh"

start_display

# The game writes into its own folder, so it runs from a copy; and it has a login session
# of its own.
cp -r "$program" "$work/program"
export XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"

"$work/program/vomakl" >"$work/first.log" 2>&1 &
first=$!

alive() { kill -0 "$1" 2>/dev/null; }

main_window=""
find_main() {
    alive "$first" || fail "the game ended early: $(cat "$work/first.log")"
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
    alive "$first" || fail "the game ended during the title: $(cat "$work/first.log")"
    yellow=$(count_colour "$main_window" FFFF00)
    blue=$(count_colour "$main_window" 4020FF)
    [ "$yellow" -ge 3000 ] && [ "$blue" -ge 300000 ]
}
wait_for "the title in yellow on blue" title_shown
echo "title on screen: $yellow yellow and $blue blue pixels"

entry=""
find_entry() {
    alive "$first" || fail "the game ended before the entry dialog: $(cat "$work/first.log")"
    entry=$(window_of_pid "$first" '^試合形式$')
    [ -n "$entry" ]
}
wait_for "the entry dialog" find_entry
echo "entry dialog on screen"

# A second start in the same session: the refusal box, OK, exit code 0.
"$work/program/vomakl" >"$work/second.log" 2>&1 &
second=$!
refusal=""
find_refusal() {
    alive "$second" || fail "the second start ended without its box: $(cat "$work/second.log")"
    refusal=$(window_of_pid "$second" '^VomakL$')
    [ -n "$refusal" ]
}
wait_for "the refusal box" find_refusal
# No window manager: give the box the focus ourselves, then press its default button;
# again now and then while the box is still up, never once it is gone.
pressed_at=-10
answered() {
    alive "$second" || return 0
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
second=""
[ "$status" -eq 0 ] || fail "the second start ended with $status: $(cat "$work/second.log")"
echo "second start refused and ended with 0"

alive "$first" || fail "the first game ended with the second start"
[ -n "$(window_of_pid "$first" '^試合形式$')" ] || fail "the entry dialog of the first game is gone"
echo "the first game still runs"
