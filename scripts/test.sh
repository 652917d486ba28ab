#!/bin/sh
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer
# (clang, with line tables only: enough for the reports' stacks) in
# build/sanitize, runs them all, and fails on any sanitizer report;
# then builds and runs them all again optimised with g++ in build/release-gcc.
# CTest runs each test program in a few processes that run their tests in a
# shuffled order (the seed is printed), as many at once as there are cores.
set -e
cd "$(dirname "$0")/.."
sh scripts/deps.sh
root=$(pwd)
jobs=$(nproc)
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_COMPILER=clang++ -DARVEL_SANITIZE=ON -DARVEL_FUZZ=ON -DARVEL_WERROR=ON \
  -DARVEL_PCH=ON -DARVEL_LLD=ON -DARVEL_UNITY=ON -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only
# clang and lld take their memory from malloc: in transparent huge pages
# (where the kernel gives them on request) they compile a fifth faster.
# g++ takes its own memory and gains nothing.
GLIBC_TUNABLES="${GLIBC_TUNABLES:+$GLIBC_TUNABLES:}glibc.malloc.hugetlb=1" cmake --build build/sanitize
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:strict_string_checks=1"
# Thread-local blocks are not scanned: this LeakSanitizer misreads the size
# of a block that a library loaded later (the printing plugin's libcups)
# takes, and crashes at exit. Not scanning them can only report more.
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0:use_tls=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
status=0
# The tests that failed, and those that ran when their program ended, as the
# log of a CTest run names them.
failures() {
  log=$1/Testing/Temporary/LastTest.log
  [ -f "$log" ] || return 0
  grep -E '^\[  FAILED  \] [A-Za-z_]|^\*\*\* The program ended while the test ' "$log" |
    sed -e 's/ ([0-9]* ms)$//' | sort -u
}
report() {
  found=$(failures "$1")
  [ -z "$found" ] && return 0
  echo "Failed in $1:"
  echo "$found"
}
rm -f build/sanitize/Testing/Temporary/LastTest.log
sanitizer_report() {
  grep -qE "ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: UndefinedBehaviorSanitizer" \
    build/sanitize/Testing/Temporary/LastTest.log 2>/dev/null
}
(cd build/sanitize && ctest --output-on-failure -j"$jobs" --timeout 900) || status=$?
report build/sanitize
if sanitizer_report; then
  echo "A sanitizer reported an error: see build/sanitize/Testing/Temporary/LastTest.log"
  status=1
fi
# The same tests built optimised with the other compiler (g++, Release, no
# sanitizers) in build/release-gcc: a test that holds in one build only fails.
# At -O2, as distributions build: g++ takes a third longer at -O3.
cmake -S . -B build/release-gcc -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_COMPILER=g++ -DARVEL_SANITIZE=OFF -DARVEL_FUZZ=OFF -DARVEL_WERROR=ON \
  -DARVEL_PCH=ON -DARVEL_LLD=ON -DARVEL_UNITY=ON "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG"
cmake --build build/release-gcc
rm -f build/release-gcc/Testing/Temporary/LastTest.log
(cd build/release-gcc && ctest --output-on-failure -j"$jobs" --timeout 900) || status=$?
report build/release-gcc
exit $status
