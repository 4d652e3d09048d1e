#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of the game: a release build without debug
# information in build-release/, stripped by CPack into
# build-release/dorvanta_<version>_<architecture>.deb, then checked with
# lintian. Run it as yourself: it asks sudo only to install missing Debian
# packages.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=tools/deps.sh
. tools/deps.sh
install_packages "${DORVANTA_BUILD_PACKAGES[@]}" "${DORVANTA_PACKAGE_PACKAGES[@]}"
use_compiler_cache

cmake -S . -B build-release -G Ninja "${DORVANTA_CACHE_OPTION[@]}" -DCMAKE_BUILD_TYPE=Release \
    -DDORVANTA_TESTS=OFF -DDORVANTA_BENCHMARKS=OFF -DDORVANTA_SANITIZE=OFF
setup_only_done ninja ccache cpack dpkg-shlibdeps file lintian
cmake --build build-release
rm -f build-release/dorvanta_*.deb
(cd build-release && cpack -G DEB)
deb=$(ls build-release/dorvanta_*.deb)
# lintian exits non-zero on an error; warnings and pedantic notes are printed
# for the record (README, "From the Debian package", explains those left).
lintian --pedantic --info "$deb"
echo "Package: $deb"
