// SPDX-License-Identifier: GPL-3.0-or-later
// The seeded random source of the tests, the benchmarks and the tools that
// make the delivered files: the same draws for the same seed on every
// platform and with every compiler (SplitMix64), so that all of them replay
// exactly. The game itself draws from sys::SystemRandom.
#pragma once

#include "system/Services.h"

#include <cstdint>

namespace sys {

class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}
    // The next 64 random bits.
    std::uint64_t next();
    int below(int n) override;

private:
    std::uint64_t state_;
};

} // namespace sys
