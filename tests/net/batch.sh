#!/usr/bin/env bash
# Batches of real robot processes around shared folders, several folders at a time.
#   batch.sh threeway ROBOT COUNT LANES FIRST   COUNT starts of three robots at once on a
#                                               fresh folder: two join, one finds it full;
#                                               once it has gone the two play
#   batch.sh matches ROBOT COUNT LANES FIRST    COUNT matches of two robots
# LANES folders run side by side; FIRST numbers the seeds, so that batches differ. Every
# match must end with agreeing results (won/lost, lost/won, draw/draw) after as many rounds
# on both sides, nothing on standard error, and only the volley files left in the folder.
set -euo pipefail
mode=$1
prog=$2
count=$3
lanes=$4
first=$5
work=$(mktemp -d "${TMPDIR:-/tmp}/vomakl-batch.XXXXXX")
lanePids=()
# A robot left over from an interrupted batch ends by its own --timeout.
cleanup() {
    for p in "${lanePids[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
robot=(--poll 20 --timeout 20)

fail() { echo "FAIL: $*" >&2; exit 1; }

# Two result lines that must agree.
agree() {
    local what=$1 a=$2 b=$3
    local re='^result: (won|lost|draw) rounds: ([0-9]+)$'
    [[ $a =~ $re ]] || { echo "$what: '$a'"; return 1; }
    local ra=${BASH_REMATCH[1]} na=${BASH_REMATCH[2]}
    [[ $b =~ $re ]] || { echo "$what: '$b'"; return 1; }
    local rb=${BASH_REMATCH[1]} nb=${BASH_REMATCH[2]}
    [ "$na" = "$nb" ] || { echo "$what: $na against $nb rounds"; return 1; }
    case "$ra/$rb" in
        won/lost|lost/won|draw/draw) ;;
        *) echo "$what: $ra against $rb"; return 1 ;;
    esac
}

# The folder holds its rules and at most the two volley files.
only_volleys() {
    local what=$1 dir=$2 name
    for name in $(ls "$dir"); do
        case "$name" in
            S_USER.INF|SENTE.BMB|GOTE.BMB) ;;
            *) echo "$what: $name left in the folder"; return 1 ;;
        esac
    done
}

# One start of three robots at the same moment: each waits for the "go" file, then becomes
# the robot. The two that join hold until the "play" file is there, made once the first
# robot has ended: a match of a fraction of a second would otherwise be over before a robot
# that got going late has looked, and that one would rightly find the folder free and wait
# for a peer of its own. Prints nothing when all is well, else what went wrong.
threeway() {
    local lane=$1 i=$2 dir=$3 out=$4
    rm -f "$out"/go "$out"/play
    local k pids=()
    for k in 0 1 2; do
        bash -c 'while [ ! -e "$1" ]; do sleep 0.001; done; shift; exec "$@"' _ "$out/go" \
            "$prog" "${robot[@]}" --hold "$out/play" --seed "$((i * 3 + k))" "$dir" \
            > "$out/$k.out" 2> "$out/$k.err" &
        pids+=($!)
    done
    touch "$out/go"
    # Three that all joined would each give up holding after the robots' --timeout.
    wait -n "${pids[@]}" || true
    touch "$out/play"
    local codes=() played=() fullCount=0
    for k in 0 1 2; do
        local code=0
        wait "${pids[$k]}" || code=$?
        codes+=("$code")
        if [ "$code" = 0 ]; then
            played+=("$k")
            [ ! -s "$out/$k.err" ] || { echo "start $i robot $k: $(cat "$out/$k.err")"; return 1; }
        elif [ "$code" = 2 ] && grep -q 'two players' "$out/$k.err"; then
            fullCount=$((fullCount + 1))
        else
            echo "start $i robot $k exited $code: $(cat "$out/$k.err")"
            return 1
        fi
    done
    [ ${#played[@]} = 2 ] && [ $fullCount = 1 ] ||
        { echo "start $i: exits ${codes[*]}"; return 1; }
    agree "start $i" "$(cat "$out/${played[0]}.out")" "$(cat "$out/${played[1]}.out")" || return 1
    only_volleys "start $i" "$dir"
}

matches() {
    local lane=$1 i=$2 dir=$3 out=$4
    local pa pb ca=0 cb=0
    "$prog" "${robot[@]}" --seed "$i" "$dir" > "$out/a.out" 2> "$out/a.err" & pa=$!
    "$prog" "${robot[@]}" --seed "$((i + 100000))" "$dir" > "$out/b.out" 2> "$out/b.err" & pb=$!
    wait "$pa" || ca=$?
    wait "$pb" || cb=$?
    [ "$ca" = 0 ] && [ "$cb" = 0 ] ||
        { echo "match $i exited $ca/$cb: $(cat "$out/a.err" "$out/b.err")"; return 1; }
    [ ! -s "$out/a.err" ] && [ ! -s "$out/b.err" ] ||
        { echo "match $i reported: $(cat "$out/a.err" "$out/b.err")"; return 1; }
    agree "match $i" "$(cat "$out/a.out")" "$(cat "$out/b.out")" || return 1
    only_volleys "match $i" "$dir"
}

lane() {
    local lane=$1
    local dir="$work/folder$lane" out="$work/out$lane"
    mkdir -p "$dir" "$out"
    case "$mode" in
        threeway) printf '[COMMON]\r\nMASUME=8\r\nNKAN=1,1,2\r\nAKAN=3,2,2\r\nKAISEN=6\r\n' ;;
        matches) printf '[COMMON]\r\nMASUME=8\r\nNKAN=1,2,2\r\nAKAN=2,2,1\r\nKAISEN=15\r\nDAMAGE=%d\r\n' $((lane % 2)) ;;
    esac > "$dir/S_USER.INF"
    local i
    for ((i = first + lane; i < first + count; i += lanes)); do
        "$mode" "$lane" "$i" "$dir" "$out" > "$out/why" 2>&1 || { cat "$out/why"; return 1; }
    done
}

case "$mode" in
    threeway|matches) ;;
    *) fail "unknown mode $mode" ;;
esac
for ((l = 0; l < lanes; ++l)); do
    lane "$l" > "$work/lane$l.log" 2>&1 & lanePids+=($!)
done
failed=0
for ((l = 0; l < lanes; ++l)); do
    wait "${lanePids[$l]}" || { failed=1; echo "lane $l: $(cat "$work/lane$l.log")" >&2; }
done
[ $failed = 0 ] || fail "$mode batch from $first"
echo "ok: $count $mode from $first in $lanes folders"
