#!/usr/bin/env bash
# Opens each dialog of the settings menu once from the real menu bar, with the keyboard, on a
# private Xvfb display: the board colours and the return speed (each closed with Enter, which
# stores it), then the rules (Enter confirms them; the caution follows and the game ends
# with 0). The settings file then holds what the three dialogs stored.
# Usage: settings_dialogs_test.sh PROGRAM_FOLDER
set -euo pipefail
program="${1:?program folder}"
limit=${VOMAKL_DESKTOP_WAIT:-90}

here=$(cd "$(dirname "$0")" && pwd)
source "$here/desktop_lib.sh"

prepare_desktop
start_game /N:Desk

enter_match Return  # a network match: the game waits in the placement

# Each dialog of the settings menu by its mnemonic; Enter closes it.
from_settings() {  # letter, dialog title
    open_from_menu alt+s "$1" "^$2\$" "$2"
    echo "$2 opened from the menu"
    dialog=$opened
}

from_settings c '盤色設定'
keys_to "$dialog" Return
wait_for "the colour dialog to close" gone '^盤色設定$'
from_settings k '艦戻り速度'
keys_to "$dialog" Return
wait_for "the speed dialog to close" gone '^艦戻り速度$'
from_settings r 'ルール設定'
keys_to "$dialog" Return
wait_for "the caution" find_window '^VomakL：注意$'
echo "the caution after the rule change is on screen"
ended() {
    alive || return 0
    local box
    box=$(window_of '^VomakL：注意$')
    [ -n "$box" ] && keys_to "$box" Return
    return 1
}
wait_for "the game to end" ended
wait_for_end
echo "the game ended with 0"

settings="$work/program/S_USER.INF"
for line in 'BANIRO=0,128,255,128,255,128' 'SPEED=1' 'NKAN=1,1,2' 'AKAN=3,2,2' 'MASUME=10' \
    'KAISEN=21' 'DAMAGE=0'; do
    grep -q "^$line"$'\r'"\$" "$settings" || fail "no $line in the settings file: $(cat "$settings")"
done
echo "the settings file holds what the three dialogs stored"
