#!/usr/bin/env bash
# Tests with real processes around one shared folder.
#   processes.sh churn HELPER       two processes join and leave 1000 times each
#   processes.sh killed HELPER      a killed holder's locks and presence are released
#   processes.sh matches ROBOT      two robots play 20 matches in a row
#   processes.sh late ROBOT DELAY   a robot plays 3 matches against one that reads volleys
#                                   as the other player's program does, DELAY ms late
#   processes.sh cli ROBOT          the robot's exit codes: full folder, timeout, usage, rules
set -euo pipefail
mode=$1
prog=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/vomakl-proc.XXXXXX")
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
dir="$work/folder"
mkdir "$dir"
fail() { echo "FAIL: $*" >&2; exit 1; }

# Match i of the robots whose outputs are in a.out and b.out: both results must mirror
# after as many rounds, and nothing be reported. Prints what was played.
mirrored() {
    local i=$1 a b ra rb na nb
    a=$(cat "$work/a.out")
    b=$(cat "$work/b.out")
    local re='^result: (won|lost|draw) rounds: ([0-9]+)$'
    [[ $a =~ $re ]] || fail "match $i: '$a'"
    ra=${BASH_REMATCH[1]} na=${BASH_REMATCH[2]}
    [[ $b =~ $re ]] || fail "match $i: '$b'"
    rb=${BASH_REMATCH[1]} nb=${BASH_REMATCH[2]}
    [ "$na" = "$nb" ] || fail "match $i: $na against $nb rounds"
    case "$ra/$rb" in
        won/lost|lost/won|draw/draw) ;;
        *) fail "match $i: $ra against $rb" ;;
    esac
    [ ! -s "$work/a.err" ] && [ ! -s "$work/b.err" ] ||
        fail "match $i reported: $(cat "$work/a.err" "$work/b.err")"
    echo "match $i: $ra/$rb after $na rounds"
}

case "$mode" in
churn)
    "$prog" churn "$dir" 1000 11 0 & pids+=($!)
    "$prog" churn "$dir" 1000 23 1 & pids+=($!)
    wait "${pids[0]}" || fail "player 0"
    wait "${pids[1]}" || fail "player 1"
    pids=()
    [ ! -e "$dir/S_GAME.INF" ] || fail "S_GAME.INF is still there after both left"
    ;;
killed)
    "$prog" hold "$dir" > "$work/hold.out" & pids+=($!)
    for _ in $(seq 1 200); do
        grep -q ready "$work/hold.out" 2>/dev/null && break
        sleep 0.05
    done
    grep -q ready "$work/hold.out" || fail "the holder never got ready"
    kill -9 "${pids[0]}"
    wait "${pids[0]}" 2>/dev/null || true
    pids=()
    "$prog" probe "$dir" || fail "probe"
    [ ! -e "$dir/S_GAME.INF" ] || fail "S_GAME.INF is still there"
    ;;
matches)
    printf '[COMMON]\r\nMASUME=8\r\nNKAN=1,1,2\r\nAKAN=3,2,2\r\nKAISEN=21\r\n' > "$dir/S_USER.INF"
    echo "not ours" > "$dir/notes.txt"
    before=$(ls "$dir")
    for i in $(seq 1 20); do
        "$prog" --poll 20 --seed "$i" --timeout 20 "$dir" > "$work/a.out" 2> "$work/a.err" &
        pa=$!
        "$prog" --poll 20 --seed "$((i + 1000))" --timeout 20 "$dir" > "$work/b.out" 2> "$work/b.err" &
        pb=$!
        pids=("$pa" "$pb")
        wait "$pa" || fail "match $i: first robot exited $? ($(cat "$work/a.err"))"
        wait "$pb" || fail "match $i: second robot exited $? ($(cat "$work/b.err"))"
        pids=()
        mirrored "$i"
    done
    after=$(ls "$dir")
    expected=$(printf '%s\n' $before GOTE.BMB SENTE.BMB | sort)
    [ "$after" = "$expected" ] || fail "the folder holds: $after"
    ;;
late)
    delay=$3
    printf '[COMMON]\r\nMASUME=8\r\nNKAN=1,1,2\r\nAKAN=2,2,1\r\nKAISEN=12\r\n' > "$dir/S_USER.INF"
    for i in 1 2 3; do
        "$prog" --poll 100 --seed "$i" --timeout 30 "$dir" > "$work/a.out" 2> "$work/a.err" &
        pa=$!
        "$prog" --poll 100 --seed "$((i + 50))" --timeout 30 --late-reader "$delay" "$dir" \
            > "$work/b.out" 2> "$work/b.err" &
        pb=$!
        pids=("$pa" "$pb")
        wait "$pa" || fail "match $i: the robot exited $? ($(cat "$work/a.err"))"
        wait "$pb" || fail "match $i: the late reader exited $? ($(cat "$work/b.err"))"
        pids=()
        mirrored "$i"
    done
    [ "$(LC_ALL=C ls "$dir" | xargs)" = "GOTE.BMB SENTE.BMB S_USER.INF" ] ||
        fail "the folder holds: $(ls "$dir")"
    ;;
cli)
    "$prog" --help > "$work/help" || fail "--help exit $?"
    grep -q '^usage: vomakl-robot \[options\] FOLDER' "$work/help" || fail "--help text"
    set +e
    "$prog" --poll 0 "$dir" 2> "$work/err"; code=$?
    [ $code = 2 ] || fail "bad --poll exit $code"
    "$prog" "$dir" "$dir" 2> "$work/err"; code=$?
    [ $code = 2 ] || fail "two folders exit $code"
    # Nine ships on a 5 x 5 board: the fallback placement cannot keep them on it.
    mkdir "$work/unfit"
    printf '[COMMON]\r\nMASUME=5\r\nNKAN=3,3,3\r\n' > "$work/unfit/S_USER.INF"
    "$prog" --poll 20 --timeout 5 "$work/unfit" > "$work/out" 2> "$work/err"; code=$?
    [ $code = 2 ] || fail "unfit rules exit $code"
    grep -q 'refusing the rules' "$work/err" || fail "unfit rules message: $(cat "$work/err")"
    [ "$(ls "$work/unfit")" = S_USER.INF ] || fail "unfit rules left: $(ls "$work/unfit")"
    "$prog" --poll 20 --timeout 1 "$dir" > "$work/out" 2> "$work/err"; code=$?
    [ $code = 3 ] || fail "lone robot exit $code"
    grep -q 'no progress' "$work/err" || fail "timeout message: $(cat "$work/err")"
    [ ! -s "$work/out" ] || fail "timeout printed a result"
    [ ! -e "$dir/S_GAME.INF" ] || fail "the lone robot left S_GAME.INF"
    # Held after joining by a file that never comes: it gives up after its timeout and
    # leaves the folder as it found it.
    "$prog" --poll 20 --timeout 1 --hold "$work/never" "$dir" > "$work/out" 2> "$work/err"
    code=$?
    [ $code = 3 ] || fail "held robot exit $code"
    grep -q 'never did not appear within 1 seconds' "$work/err" ||
        fail "held robot message: $(cat "$work/err")"
    [ ! -s "$work/out" ] || fail "the held robot printed a result"
    [ ! -e "$dir/S_GAME.INF" ] || fail "the held robot left S_GAME.INF"
    "$prog" --poll 20 --timeout 5 "$dir" > /dev/null 2>&1 & pids+=($!)
    "$prog" --poll 20 --timeout 5 "$dir" > /dev/null 2>&1 & pids+=($!)
    for _ in $(seq 1 100); do
        [ -e "$dir/GOTE.kan" ] || [ -e "$dir/GOTE.BMB" ] && break
        sleep 0.02
    done
    "$prog" --poll 20 "$dir" > "$work/out" 2> "$work/err"; code=$?
    set -e
    [ $code = 2 ] || fail "third robot exit $code"
    grep -q 'two players' "$work/err" || fail "third robot message: $(cat "$work/err")"
    wait "${pids[0]}" || fail "first robot"
    wait "${pids[1]}" || fail "second robot"
    pids=()
    ;;
*)
    fail "unknown mode $mode"
    ;;
esac
echo "ok: $mode"
