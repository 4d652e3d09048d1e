#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the benchmarks need, builds them as the test command builds
# the game (build-test/, a release build) and runs them, each printing its
# figures with the machine they were measured on:
#
#     bash tools/bench.sh [startup] [actions] [exchange] [openings]
#
# startup:  the first frame of the game against the floor window, timed by
#           the X server and counted by callgrind, first and warm start
# actions:  the actions a player waits for on the real window, with the
#           exchange's fsync calls and each action's instructions
# exchange: 2, 10 and 50 games exchanging records through one shared
#           folder at the same moment
# openings: the computer's opening rows without drawing
#
# Without arguments it runs them all (about ten minutes on a quiet machine).
# The times are those of this machine as it is: on a machine shared with
# other work, compare the instruction counts, and the medians of runs made
# one after the other.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=tools/deps.sh
. tools/deps.sh
install_packages "${DORVANTA_BUILD_PACKAGES[@]}" "${DORVANTA_TEST_PACKAGES[@]}" \
    "${DORVANTA_BENCH_PACKAGES[@]}"
use_compiler_cache

benchmarks=("$@")
[ ${#benchmarks[@]} -gt 0 ] || benchmarks=(startup actions exchange openings)
targets=()
for b in "${benchmarks[@]}"; do
    case "$b" in
    startup | actions | exchange | openings) ;;
    *) echo "usage: bash tools/bench.sh [startup] [actions] [exchange] [openings]" >&2; exit 2 ;;
    esac
    targets+=("dorvanta_${b%s}_bench")
done

cmake -S . -B build-test -G Ninja "${DORVANTA_CACHE_OPTION[@]}" -DCMAKE_BUILD_TYPE=Release \
    -DDORVANTA_TESTS=ON -DDORVANTA_BENCHMARKS=ON -DDORVANTA_SANITIZE=OFF -DDORVANTA_WERROR=ON
cmake --build build-test -j "$(nproc)" --target "${targets[@]}"

for b in "${benchmarks[@]}"; do
    echo
    case "$b" in
    startup) build-test/bench/dorvanta_startup_bench ;;
    actions) build-test/bench/dorvanta_action_bench --callgrind ;;
    exchange) build-test/bench/dorvanta_exchange_bench ;;
    openings) build-test/bench/dorvanta_opening_bench ;;
    esac
done
