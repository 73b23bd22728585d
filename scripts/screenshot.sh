#!/usr/bin/env bash
# Takes docs/screenshot.png: a match against the computer in its third round, played on a
# private Xvfb display with xdotool from a copy of the program folder. The computer aims
# differently on every run, so the pictures differ in its shots and the hits reported.
# Usage: scripts/screenshot.sh [PROGRAM_FOLDER [OUTPUT]]
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/program}")
out=$(realpath -m "${2:-docs/screenshot.png}")

work=$(mktemp -d /tmp/vomakl-shot.XXXXXX)
xvfb="" game=""
cleanup() {
    for p in $game $xvfb; do kill "$p" 2>/dev/null || true; done
    for p in $game $xvfb; do wait "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
exec 3>&-
until [ -s "$work/display" ]; do sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")" XDG_RUNTIME_DIR="$work/run"
unset QT_QPA_PLATFORM
mkdir -m 700 "$XDG_RUNTIME_DIR"
cp -r "$program" "$work/program"
"$work/program/vomakl" /N:Taro >/dev/null 2>&1 &
game=$!

# The visible window of the game whose name matches, waited for.
window() {
    local id=""
    for _ in $(seq 300); do
        id=$(xdotool search --all --onlyvisible --pid "$game" --name "$1" 2>/dev/null | head -n1)
        [ -n "$id" ] && { echo "$id"; return; }
        sleep 0.1
    done
    echo "no window $1" >&2
    exit 1
}
origin() { xdotool getwindowgeometry --shell "$1" | sed -n 's/^[XY]=//p' | xargs; }
# Clicks at a point of a window, in its own pixels.
click() {
    read -r x y < <(origin "$1")
    xdotool mousemove $((x + $2)) $((y + $3)) click 1
    sleep 0.15
}
# Drags within the main window, in small steps as a hand would.
drag() {
    read -r x y < <(origin "$main")
    xdotool mousemove $((x + $1)) $((y + $2)) mousedown 1
    for i in 1 2 3 4 5 6 7 8; do
        xdotool mousemove $((x + $1 + ($3 - $1) * i / 8)) $((y + $2 + ($4 - $2) * i / 8))
        sleep 0.03
    done
    xdotool mouseup 1
    sleep 0.3
}
# Centres of the cells at cell size 40 (a 1024 x 768 screen), in the main window's pixels
# (the menu bar included).
fleet() { echo $((502 + 40 * $1)) $((79 + 40 * $2)); }
radar() { echo $((46 + 40 * $1)) $((79 + 40 * $2)); }
mark() { for cell in "$@"; do click "$main" $(radar $cell); done; }
# Clicks a button of a dialog or box until the box is gone: a window is mapped a moment
# before it takes the mouse.
answer() {
    local box
    box=$(window "$1")
    for _ in $(seq 20); do
        sleep 0.3
        click "$box" "$2" "$3"
        xdotool getwindowname "$box" >/dev/null 2>&1 || return 0
        [ -n "$(xdotool search --all --onlyvisible --pid "$game" --name "$1" 2>/dev/null)" ] || return 0
    done
    echo "the box $1 stays" >&2
    exit 1
}

main=$(window '^Vomak$')
answer '^試合形式$' 114 136                   # コンピュータ対戦
sleep 0.5
drag 504 487 $(fleet 1 1)                   # the ships from the dock onto the fleet board
drag 504 527 $(fleet 5 4)
drag 504 567 $(fleet 0 7)
drag 594 567 $(fleet 6 8)
click "$main" 844 613                        # 配置完了
answer '^VomakL$' 52 53                     # はい
mark "2 2" "3 2" "4 2" "6 3" "7 6" "1 7" "5 8" "8 1" "3 5"
click "$main" 554 613                        # fire
sleep 2
mark "2 4" "5 5" "7 2" "0 0" "9 9" "4 9" "8 5" "0 4" "6 7"
click "$main" 554 613
sleep 2
mark "5 3" "6 0" "1 3"
xdotool mousemove 300 700
sleep 0.3
case "$(xdotool getwindowname "$main")" in
    *3回戦*) ;;
    *) echo "the match did not reach round 3" >&2; exit 1 ;;
esac
mkdir -p "$(dirname "$out")"
import -window "$main" "$out"
echo "wrote $out"
