#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing VomakL need.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
pkgs=$(cat "$here"/packages/*.txt | sed 's/#.*//' | xargs)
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
