#!/bin/sh
# Builds an optimised Arvel in build/release and starts it.
set -e
cd "$(dirname "$0")/.."
sh scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DARVEL_TESTS=OFF
cmake --build build/release --target arvel
exec build/release/app/arvel "$@"
