#!/usr/bin/env bash
# The game on a real SMB share: a private smbd on a loopback address of its own, the share
# mounted through the FUSE SMB client smbnetfs (the kernel here has no cifs module), and on
# it two robot pairs in a row in one folder, a game window against the robot, and settings
# writers killed in the middle of their writes.
#   share.sh BUILD_DIR
# Where Samba or FUSE cannot run, it says why and skips (exit 0). Every process and mount it
# started is stopped at the end.
set -euo pipefail
build=$(cd "$1" && pwd)
robot=$build/bin/vomakl-robot

skip() { echo "SKIP: the SMB share stage: $*"; exit 0; }
fail() { echo "FAIL: $*" >&2; exit 1; }

for tool in smbd smbpasswd smbnetfs fusermount; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/packages/test.txt)"
done
[ -c /dev/fuse ] && [ -r /dev/fuse ] && [ -w /dev/fuse ] || skip "no usable /dev/fuse"
# smbnetfs reaches servers on port 445 only, which only root may serve.
[ "$(id -u)" = 0 ] || skip "serving port 445 needs root"
[ -x "$robot" ] || fail "no robot at $robot"

work=$(mktemp -d /tmp/vomakl-smb.XXXXXX)
chmod 755 "$work"
smbd_pid=""
client_pid=""
mnt="$work/mnt"
cleanup() {
    set +e
    if mountpoint -q "$mnt" 2>/dev/null; then
        fusermount -u "$mnt" 2>/dev/null || fusermount -uz "$mnt"
    fi
    # Each runs in a process group of its own: smbd's connection children go with it.
    [ -n "$client_pid" ] && kill -- "-$client_pid" 2>/dev/null
    [ -n "$smbd_pid" ] && kill -- "-$smbd_pid" 2>/dev/null
    for _ in $(seq 1 50); do
        { [ -n "$smbd_pid" ] && kill -0 "$smbd_pid" 2>/dev/null; } ||
            { [ -n "$client_pid" ] && kill -0 "$client_pid" 2>/dev/null; } || break
        sleep 0.1
    done
    [ -n "$client_pid" ] && kill -9 -- "-$client_pid" 2>/dev/null
    [ -n "$smbd_pid" ] && kill -9 -- "-$smbd_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/export" "$mnt" "$work/home/.smb" \
    "$work/state"/{lock,state,cache,private,pid,ncalrpc,log}
chmod 777 "$work/export"
user=$(id -un)
password=$(head -c 12 /dev/urandom | od -An -tx1 | tr -d ' \n')

# A loopback address of this run's own (all of 127.0.0.0/8 reaches this machine), so that
# another run beside this one never meets our server.
started=0
for attempt in 1 2 3 4 5; do
    n=$(( ($$ + attempt * 7919) % 60000 ))
    addr="127.$((100 + n % 100)).$((1 + n / 100 % 250)).$((1 + n / 25000))"
    cat > "$work/smb.conf" <<EOF
[global]
    server role = standalone server
    interfaces = $addr/8
    bind interfaces only = yes
    smb ports = 445
    disable netbios = yes
    lock directory = $work/state/lock
    state directory = $work/state/state
    cache directory = $work/state/cache
    private dir = $work/state/private
    pid directory = $work/state/pid
    ncalrpc dir = $work/state/ncalrpc
    log file = $work/state/log/log.%m
    passdb backend = tdbsam:$work/state/private/passdb.tdb
    load printers = no
    printing = bsd
    printcap name = /dev/null
    disable spoolss = yes
[game]
    path = $work/export
    read only = no
    valid users = $user
EOF
    printf '%s\n%s\n' "$password" "$password" |
        smbpasswd -c "$work/smb.conf" -a -s "$user" >/dev/null
    setsid smbd -s "$work/smb.conf" -F --no-process-group --debug-stdout -d 1 \
        > "$work/state/smbd.out" 2>&1 < /dev/null &
    smbd_pid=$!
    for _ in $(seq 1 100); do
        if (exec 3<>"/dev/tcp/$addr/445") 2>/dev/null; then
            started=1
            break
        fi
        kill -0 "$smbd_pid" 2>/dev/null || break
        sleep 0.1
    done
    [ $started = 1 ] && break
    kill -- "-$smbd_pid" 2>/dev/null || true
    wait "$smbd_pid" 2>/dev/null || true
    smbd_pid=""
done
[ $started = 1 ] || skip "smbd does not serve a loopback address here: $(tail -3 "$work/state/smbd.out")"

cat > "$work/home/.smb/smbnetfs.conf" <<EOF
smb_query_browsers "false"
auth "$addr" "$user" "$password"
log_file "$work/state/smbnetfs.log"
EOF
chmod 600 "$work/home/.smb/smbnetfs.conf"
printf '[global]\n    client min protocol = SMB2\n' > "$work/home/.smb/smb.conf"
HOME="$work/home" setsid smbnetfs "$mnt" -f > "$work/state/smbnetfs.out" 2>&1 < /dev/null &
client_pid=$!
share="$mnt/$addr/game"
for _ in $(seq 1 100); do
    [ -d "$share" ] && ls "$share" >/dev/null 2>&1 && break
    kill -0 "$client_pid" 2>/dev/null || break
    sleep 0.1
done
ls "$share" >/dev/null 2>&1 ||
    skip "the FUSE SMB client cannot mount here: $(tail -3 "$work/state/smbnetfs.out")"
echo "== SMB share $addr:445 mounted at $share"

# The share refuses to remove an open file: what this stage is about.
probe="$share/probe"
exec 4> "$probe"
if rm "$probe" 2>/dev/null; then
    exec 4>&-
    fail "the share removed an open file: not the semantics this stage tests"
fi
exec 4>&-
rm "$probe"

# The caution about locks that stay on this machine is expected on a FUSE mount; any other
# report is not.
only_caution() {
    local what=$1 file=$2
    if grep -v -e 'ファイルのロックが相手のパソコンに伝わりません' -e '正しく進まないことがあります' \
        "$file" | grep -q .; then
        fail "$what reported: $(cat "$file")"
    fi
}

echo "== two robot pairs in a row in one folder"
pairs="$share/pairs"
mkdir "$pairs"
printf '[COMMON]\r\nMASUME=8\r\nNKAN=1,1,2\r\nAKAN=3,2,2\r\nKAISEN=21\r\n' > "$pairs/S_USER.INF"
for i in 1 2; do
    "$robot" --poll 50 --seed "$i" --timeout 60 "$pairs" > "$work/a.out" 2> "$work/a.err" &
    pa=$!
    "$robot" --poll 50 --seed "$((i + 100))" --timeout 60 "$pairs" > "$work/b.out" 2> "$work/b.err" &
    pb=$!
    ca=0 cb=0
    wait "$pa" || ca=$?
    wait "$pb" || cb=$?
    [ "$ca" = 0 ] && [ "$cb" = 0 ] ||
        fail "pair $i exited $ca/$cb: $(cat "$work/a.err" "$work/b.err")"
    only_caution "pair $i" "$work/a.err"
    only_caution "pair $i" "$work/b.err"
    re='^result: (won|lost|draw) rounds: ([0-9]+)$'
    [[ $(cat "$work/a.out") =~ $re ]] || fail "pair $i: $(cat "$work/a.out")"
    ra=${BASH_REMATCH[1]} na=${BASH_REMATCH[2]}
    [[ $(cat "$work/b.out") =~ $re ]] || fail "pair $i: $(cat "$work/b.out")"
    rb=${BASH_REMATCH[1]} nb=${BASH_REMATCH[2]}
    [ "$na" = "$nb" ] || fail "pair $i: $na against $nb rounds"
    case "$ra/$rb" in
        won/lost|lost/won|draw/draw) ;;
        *) fail "pair $i: $ra against $rb" ;;
    esac
    left=$(LC_ALL=C ls "$pairs" | tr '\n' ' ')
    [ "$left" = "GOTE.BMB SENTE.BMB S_USER.INF " ] || fail "after pair $i the folder holds: $left"
    echo "pair $i: $ra/$rb after $na rounds; the folder holds $left"
done

# The test programs make their folders under TMPDIR; the toolkit's runtime folder stays here.
mkdir "$share/tmp"
export TMPDIR="$share/tmp"
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
fi

echo "== a game window against the robot"
QT_QPA_PLATFORM=offscreen timeout 300 "$build/tests/smb/smb_window_tests" ||
    fail "the window against the robot"

echo "== settings writers killed in the middle of their writes"
timeout 600 "$build/tests/settings/settings_tests" \
    --gtest_filter='ProfileProcesses.AWriterKilledAtRandomMomentsKeepsEveryCompletedWrite:ProfileProcesses.WritesAfterAKilledWriterSucceed' ||
    fail "the settings writers"

left=$(ls -A "$share/tmp")
[ -z "$left" ] || fail "the tests left on the share: $left"
echo "ok: the SMB share stage"
