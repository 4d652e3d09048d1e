#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs tests that only an ordinary user can run (the superuser writes into
# read-only folders, so they skip themselves under root) as an ordinary user,
# when the tests run as root, as on a CI machine. The test program is copied
# into a folder that user can reach, with the leak checker's suppressions,
# and must run every test of the filter: one that still skips fails here.
# Other users run those tests directly and skip this one.
#
#     as_ordinary_user.sh TEST_PROGRAM GTEST_FILTER
set -u
program=$1
filter=$2
# shellcheck source=tests/install/other_users.sh
. "$(dirname "$0")/other_users.sh"
other_users_root "$program" tests
user=65534 # nobody
install -d -m 700 -o $user -g $user "$root/home" "$root/tmp"
options=${LSAN_OPTIONS:-}
if [[ $options =~ suppressions=([^:]*) ]]; then
    cp "${BASH_REMATCH[1]}" "$root/lsan.supp" && chmod 644 "$root/lsan.supp"
    options=${options/${BASH_REMATCH[1]}/$root/lsan.supp}
fi
out=$(cd "$root" && env -u XDG_RUNTIME_DIR HOME="$root/home" TMPDIR="$root/tmp" \
    LSAN_OPTIONS="$options" setpriv --reuid=$user --regid=$user --clear-groups \
    "$root/tests" --gtest_filter="$filter" 2>&1)
status=$?
echo "$out"
[ $status -eq 0 ] || { echo "FAILED: the tests failed as an ordinary user" >&2; exit 1; }
if grep -q '^\[  SKIPPED \]' <<<"$out" || ! grep -q '^\[  PASSED  \] [1-9]' <<<"$out"; then
    echo "FAILED: the tests did not all run as an ordinary user" >&2
    exit 1
fi
