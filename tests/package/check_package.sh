#!/usr/bin/env bash
# Checks the Debian package as a player's machine gets it: lintian reports no error, the
# software centres' entry, the menu entry and every manual page pass their validators, and
# the package unpacked into a scratch root (dpkg -x, so anywhere) runs: the game on a
# private Xvfb display with /F: a scratch folder shows its entry dialog, finds its own files
# (the help opens) and writes S_USER.INF into that folder, never beside the executable; and
# two of the unpacked robots play a match in a scratch folder.
# Usage: check_package.sh PACKAGE.deb [PACKAGE.changes]
set -euo pipefail
deb="${1:?package file}"
changes="${2:-}"
limit=${VOMAKL_DESKTOP_WAIT:-90}

# fail, wait_for, start_display, keys_to, find_window and gone of the game in `game`.
source "$(dirname "$0")/../support/desktop.sh"
begin_desktop_test vomakl-package lintian appstreamcli desktop-file-validate man dpkg Xvfb xdotool

echo "-- lintian"
lintian_out="$work/lintian.txt"
# Its note about running as root is no finding.
lintian --display-level '>=warning' "$deb" ${changes:+"$changes"} 2>&1 |
    grep -v 'running with root privileges' >"$lintian_out" || true
cat "$lintian_out"
if grep -q '^E:' "$lintian_out"; then
    fail "lintian reports errors"
fi
echo "lintian: no error, $(grep -c '^W:' "$lintian_out" || true) warning(s)"

root="$work/root"
dpkg -x "$deb" "$root"

echo "-- validators"
metainfo=("$root"/usr/share/metainfo/*.metainfo.xml)
[ -f "${metainfo[0]}" ] || fail "no metainfo file in the package"
appstreamcli validate --no-net "${metainfo[@]}" || fail "appstreamcli rejects ${metainfo[*]}"
desktop-file-validate "$root/usr/share/applications/vomakl.desktop" ||
    fail "desktop-file-validate rejects the menu entry"
grep -qx 'Exec=/usr/games/vomakl' "$root/usr/share/applications/vomakl.desktop" ||
    fail "the menu entry does not start /usr/games/vomakl"
echo "the metainfo and the menu entry pass their validators"
# The version is written in three places besides CMakeLists.txt: they move together.
version=$(dpkg-deb -f "$deb" Version)
grep -q "<release version=\"$version\"" "${metainfo[@]}" ||
    fail "the metainfo has no release $version"

programs=0
for program in "$root"/usr/games/*; do
    name=$(basename "$program")
    page="$root/usr/share/man/man6/$name.6.gz"
    [ -f "$page" ] || fail "$name has no manual page in section 6"
    zcat "$page" | grep -q "^\.TH .*\"VomakL $version\"" ||
        fail "$name.6 is not of version $version"
    # As lintian reads a page, and in the plain C locale a terminal may have.
    for locale in C.UTF-8 C; do
        warnings=$(LC_ALL=$locale MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null || true)
        [ -z "$warnings" ] || fail "man -l $name.6 ($locale) warns: $warnings"
    done
    programs=$((programs + 1))
done
[ "$programs" -ge 3 ] || fail "only $programs programs in /usr/games"
echo "$programs manual pages render without a warning"

echo "-- the unpacked game with /F:"
start_display
export XDG_RUNTIME_DIR="$work/run" HOME="$work/home" XDG_DATA_HOME="$work/home/data"
mkdir -m 700 "$XDG_RUNTIME_DIR" "$HOME"
share="$work/share"
mkdir "$share"
before=$(cd "$root" && find . | sort)

"$root/usr/games/vomakl" "/F:$share" /N:Pkg >"$work/game.log" 2>&1 &
game=$!

wait_for "the entry dialog" find_window '^試合形式$'
echo "entry dialog on screen"
keys_to "$found" Return  # a match over the folder: the game waits in the placement
wait_for "the entry dialog to close" gone '^試合形式$'
wait_for "the slot file in the shared folder" test -f "$share/S_GAME.INF"
wait_for "the main window" find_window '^Vomak$'
main_window=$found

# A menu item by keys, again until what it does is seen.
from_menu() {  # what, check, keys...
    local what=$1 check=$2
    shift 2
    local end=$((SECONDS + limit))
    until $check; do
        [ $SECONDS -lt $end ] || fail "the menu did not $what"
        keys_to "$main_window" "$@"
        sleep 0.5
    done
}
sound_stored() { grep -qs '^SOUND=1' "$share/S_USER.INF"; }
from_menu "store the sound setting" sound_stored alt+s s
echo "S_USER.INF written into the /F: folder"
help_shown() {
    [ -n "$(xdotool search --all --onlyvisible --name '^VomakL 遊び方$' 2>/dev/null)" ]
}
from_menu "open the help" help_shown alt+h Return
echo "the help opened from the package's data folder"

after=$(cd "$root" && find . | sort)
[ "$before" = "$after" ] ||
    fail "the game wrote into the unpacked tree: $(diff <(echo "$before") <(echo "$after"))"
[ ! -e "$XDG_DATA_HOME/vomakl" ] || fail "the game used the data home despite /F:"
echo "nothing written beside the executable"
kill "$game"
wait "$game" 2>/dev/null || true
game=""

echo "-- two unpacked robots"
arena="$work/arena"
mkdir "$arena"
"$root/usr/games/vomakl-robot" --poll 20 --seed 1 --timeout 60 "$arena" >"$work/robot1.log" 2>&1 &
helpers=$!
wait_for "the first robot to join" test -f "$arena/S_GAME.INF"
"$root/usr/games/vomakl-robot" --poll 20 --seed 2 --timeout 60 "$arena" >"$work/robot2.log" 2>&1 &
helpers="$helpers $!"
status=0
for r in $helpers; do
    wait "$r" || status=$?
done
helpers=""
cat "$work/robot1.log" "$work/robot2.log"
[ "$status" -eq 0 ] || fail "a robot ended with $status"
results=$(grep -ho 'result: [a-z]*' "$work/robot1.log" "$work/robot2.log" | sort | tr '\n' ' ')
case "$results" in
    "result: draw result: draw " | "result: lost result: won ") ;;
    *) fail "the robots disagree on the result: $results" ;;
esac
echo "the unpacked robots played a match: $results"
