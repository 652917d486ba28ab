#!/bin/sh
# Installs the Debian packages Arvel needs when any is missing.
set -e
PACKAGES="cmake ninja-build clang lld g++ libclang-rt-dev libgtest-dev qt6-base-dev libgl-dev fonts-liberation"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing:$missing"
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
