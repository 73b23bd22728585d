#!/usr/bin/env bash
# The placement confirmed right after the last drop, with the sound on, on a private Xvfb
# display and the session's sound server: the last drop's click waits for the one before it,
# and Enter comes during that wait. Round 1 must still have the whole fleet's nine shots: of
# ten targets marked along the top row, the first nine are taken and the tenth is refused.
# Usage: confirm_after_drop_test.sh PROGRAM_FOLDER
set -euo pipefail
program="${1:?program folder}"
limit=${VOMAKL_DESKTOP_WAIT:-90}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/desktop_lib.sh"

if ! keep_sound_server; then
    if [ "${VOMAKL_SOUND_SERVER:-}" = required ]; then
        fail "no sound server answers (pactl info), but VOMAKL_SOUND_SERVER says one was started"
    fi
    echo "SKIP: no sound server"
    exit 77
fi
# What reaches the server's default sink while the fleet is placed.
parec --raw --format=s16le --channels=1 --rate=8000 -d @DEFAULT_MONITOR@ >"$work/heard.raw" \
    2>/dev/null &
helpers=$!

prepare_desktop
printf '[Desk]\r\nSOUND=1\r\nSPEED=10\r\n' >"$work/program/S_USER.INF"
start_game /N:Desk

enter_match Tab Return  # コンピュータ対戦
sleep 1

# One ship to a row from the top-left cell. The last two drops and Enter go in one go, a few
# milliseconds apart, once the first clicks have ended: the last drop's click waits for the
# third's, and Enter comes alone during that wait.
keys_to "$main_window" Down space space Down space space
quiet() { [ -z "$(pactl list short sink-inputs 2>/dev/null)" ]; }
sleep 0.5
wait_for "the first clicks to end" quiet
keys_to "$main_window" Down space space Down space space Return
answer '^VomakL$' "the question 配置は完了しましたか"
wait_for "round 1" find_window '^VomakL【  1回戦】$'
echo "the placement is confirmed: round 1"

# Ten targets along the top row of the radar board.
keys_to "$found" space Right space Right space Right space Right space Right space Right \
    space Right space Right space Right space
sleep 1
import -window root -depth 8 "rgb:$work/shot.rgb"
counts=$(python3 "$here/board_cells.py" "$work/shot.rgb" 1024 768 40 \
    0,0 1,0 2,0 3,0 4,0 5,0 6,0 7,0 8,0 9,0 | tr '\n' ' ')
echo "pixels of a mark in the top row's cells: $counts"
read -r -a marks <<<"$counts"
for i in 0 1 2 3 4 5 6 7 8; do
    [ "${marks[$i]}" -gt 100 ] || fail "target $((i + 1)) was refused: round 1 has fewer than nine shots"
done
[ "${marks[9]}" -eq 0 ] || fail "a tenth target was taken"
echo "round 1 took nine targets and refused the tenth"

kill "$helpers" 2>/dev/null || true
wait "$helpers" 2>/dev/null || true
helpers=""
heard=$(od -An -v -td2 -w2 "$work/heard.raw" | awk '$1 > 300 || $1 < -300 { n++ } END { print n + 0 }')
[ "$heard" -gt 0 ] || fail "no click reached the sound server"
echo "the clicks reached the sound server ($heard loud samples)"

# The game ends from its menu: ファイル, 終了, Yes.
keys_to "$main_window" alt+f
sleep 0.3
xdotool key --clearmodifiers x
answer '^VomakL：お知らせ$' "the question ゲームを終了します"
wait_for_end
echo "the game ended with 0"
