#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and testing the game need, builds it with its tests
# and runs every test twice: once built as players get it, once under
# AddressSanitizer and UndefinedBehaviorSanitizer. Compiler warnings are
# errors; the generators of the pictures and the archive are built too. Fails
# when a pass finds no test or the two passes do not run the same tests. Run
# it as yourself: it asks sudo only to install missing Debian packages.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=tools/deps.sh
. tools/deps.sh
install_packages "${DORVANTA_BUILD_PACKAGES[@]}" "${DORVANTA_TEST_PACKAGES[@]}"
use_compiler_cache
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

# run_tests FOLDER: runs every test of the build folder and lists their names
# in FOLDER/tests-run.
run_tests() {
    (cd "$1" && ctest --no-tests=error --output-on-failure -j "$jobs")
    (cd "$1" && ctest -N) | sed -n 's/^ *Test *#[0-9]*: //p' | sort >"$1/tests-run"
}

start=$SECONDS
cmake -S . -B build-test -G Ninja "${DORVANTA_CACHE_OPTION[@]}" -DCMAKE_BUILD_TYPE=Release \
    -DDORVANTA_TESTS=ON -DDORVANTA_BENCHMARKS=ON -DDORVANTA_SANITIZE=OFF -DDORVANTA_WERROR=ON
cmake -S . -B build-sanitize -G Ninja "${DORVANTA_CACHE_OPTION[@]}" -DCMAKE_BUILD_TYPE=Debug \
    -DDORVANTA_TESTS=ON -DDORVANTA_BENCHMARKS=OFF -DDORVANTA_SANITIZE=ON -DDORVANTA_WERROR=ON
setup_only_done ninja ccache ctest desktop-file-validate appstreamcli pdftoppm pdftotext strace \
    weston weston-debug Xwayland Xvfb xdotool dbus-run-session

cmake --build build-test -j "$jobs" --target all make_pictures make_archive make_language_files \
    make_history
run_tests build-test

cmake --build build-sanitize -j "$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
run_tests build-sanitize

if ! diff build-test/tests-run build-sanitize/tests-run; then
    echo "The two passes did not run the same tests (above: < only normal, > only sanitized)." >&2
    exit 1
fi
elapsed=$((SECONDS - start))
echo "Both passes ran the same $(wc -l <build-test/tests-run) tests;" \
    "building and testing took $((elapsed / 60)) min $((elapsed % 60)) s."
