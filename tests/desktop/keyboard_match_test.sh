#!/usr/bin/env bash
# A whole match against the computer from the keyboard alone, on a private Xvfb display:
# xdotool key from the entry dialog to the end of the program. The fleet goes one ship to a
# row; every round marks targets along the radar board, row by row and back, and fires with
# Enter; the result notice is closed with Enter and the game ends with 0.
# Usage: keyboard_match_test.sh PROGRAM_FOLDER
set -euo pipefail
program="${1:?program folder}"
limit=${VOMAKL_DESKTOP_WAIT:-90}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/desktop_lib.sh"

prepare_desktop
printf '[Desk]\r\nSOUND=0\r\nSPEED=10\r\n' >"$work/program/S_USER.INF"
start_game /N:Desk

enter_match Tab Return  # コンピュータ対戦
sleep 1

keys_to "$main_window" Down space space Down space space Down space space Down space space \
    Return
answer '^VomakL$' "the question 配置は完了しましたか"
echo "the fleet is placed and confirmed"

# The cursor's walk over the radar board: right along even rows, left along odd ones.
col=0 row=0
step() {
    if [ $((row % 2)) -eq 0 ] && [ $col -lt 9 ]; then
        col=$((col + 1)) && echo Right
    elif [ $((row % 2)) -eq 1 ] && [ $col -gt 0 ]; then
        col=$((col - 1)) && echo Left
    elif [ $row -lt 9 ]; then
        row=$((row + 1)) && echo Down
    fi
}
round_shown() {  # round
    alive || return 0
    [ -n "$(window_of "^VomakL【 *$1回戦】\$")" ] || [ -n "$(window_of '^VomakL：判定$')" ]
}
rounds=0
for round in $(seq 1 21); do
    wait_for "round $round" round_shown "$round"
    [ -n "$(window_of '^VomakL：判定$')" ] && break
    alive || fail "the game ended without its result"
    # Nine targets a round at most: the keys of a round, then Enter.
    keys=()
    for _ in 1 2 3 4 5 6 7 8 9; do
        keys+=(space)
        next=$(step)
        [ -n "$next" ] && keys+=("$next")
    done
    keys_to "$(window_of "^VomakL【 *${round}回戦】\$")" "${keys[@]}" Return
    rounds=$round
done
echo "$rounds rounds aimed and fired by keys"
answer '^VomakL：判定$' "the result notice"
wait_for_end
echo "the result was announced and the game ended with 0"
