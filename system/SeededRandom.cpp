// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/SeededRandom.h"

namespace sys {

// Steps a 64-bit state and mixes a copy into each draw; below() takes it modulo n, drawing nothing
// for n <= 1.
std::uint64_t SeededRandom::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int SeededRandom::below(int n) {
    return n <= 1 ? 0 : static_cast<int>(next() % static_cast<unsigned>(n));
}

} // namespace sys
