#!/usr/bin/env bash
# Installs the Debian packages of the named lists in scripts/packages/ (build, gui, sound,
# test, art), or of every list when none is named: building and playing need build, gui
# and sound; the tests need the rest too.
# Usage: scripts/install-deps.sh [LIST...]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
lists=()
if [ "$#" -eq 0 ]; then
    lists=("$here"/packages/*.txt)
else
    for name in "$@"; do
        case "$name" in
            *[!a-z0-9-]* | "") echo "install-deps: no list named '$name'" >&2; exit 2 ;;
        esac
        if [ ! -f "$here/packages/$name.txt" ]; then
            echo "install-deps: no list named '$name'" >&2
            exit 2
        fi
        lists+=("$here/packages/$name.txt")
    done
fi
pkgs=$(cat "${lists[@]}" | sed 's/#.*//' | xargs -n1 | sort -u | xargs)
missing=""
for p in $pkgs; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
if [ -z "$missing" ]; then
    exit 0
fi
sudo_cmd=""
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd="sudo"
fi
echo "Installing:$missing"
$sudo_cmd apt-get update
DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y --no-install-recommends $missing
