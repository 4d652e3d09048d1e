// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Evaluation.h"

#include <algorithm>

// Scores rows against the code, turns the counts into marks, prices moves, and draws cube labels
// and codes. Nothing is kept between calls; the two draw functions only advance the caller's
// random source. scoreRow supplies the counts that rowMark reads, and in a row 0 stands for an
// empty position.
RowScore scoreRow(std::span<const int> code, std::span<const int> row) {
    const size_t n = std::min(code.size(), row.size());
    std::vector<int> s(code.begin(), code.begin() + static_cast<std::ptrdiff_t>(n));
    std::vector<bool> hit(n, false);
    RowScore r;
    for (size_t i = 0; i < n; ++i) {
        if (row[i] != 0 && row[i] == s[i]) {
            ++r.hits;
            hit[i] = true;
            // Zeroing stops the second pass from matching this cube again: code 1 2 3 with row 1 1
            // 2 gives one hit and one displaced.
            s[i] = 0; // used up
        }
    }
    for (size_t i = 0; i < n; ++i) {
        // An empty position must be skipped, or its 0 would match a code cube already used up.
        if (row[i] == 0 || hit[i]) continue;
        auto j = std::find(s.begin(), s.end(), row[i]);
        if (j != s.end()) {
            *j = 0;
            ++r.displaced;
        }
    }
    return r;
}

RowMark rowMark(RowScore score, bool cubeBlocking, bool revealHits) {
    if (!cubeBlocking || score.displaced != 0) return RowMark::Evaluated;
    if (score.hits == 0) return RowMark::NoCubeInCode;
    return revealHits ? RowMark::HitsOnly : RowMark::Evaluated;
}

int rowPenalty(int nextRow) {
    return 100 + (nextRow < 10 ? 100 : 0) + (nextRow < 5 ? 100 : 0);
}

int removalPenalty(int row) {
    return 2 + (row < 10 ? 1 : 0) + (row < 5 ? 1 : 0);
}

int cancelPenalty(int row) {
    return 20 + (row < 10 ? 20 : 0) + (row < 5 ? 20 : 0);
}

CubeLabels drawCubeNumbers(const GameConfig& config, sys::RandomSource& random) {
    CubeLabels labels{};
    const int q = config.numbersFromZero ? 0 : 1;
    const int cubes = std::clamp(config.cubeCount, 0, maxCubes);
    for (int k = 1; k <= cubes; ++k) labels[k] = k - 1 + q;
    if (!config.randomNumbers) return labels;
    for (int k = 1; k <= cubes; ++k) {
        // 999 values for at most 25 cubes: a repeat is drawn again.
        do {
            // The search stops before k, so sequential values still standing further on do not
            // count as repeats.
            labels[k] = random.below(999) + q;
        } while (std::find(labels.begin() + 1, labels.begin() + k, labels[k]) !=
                 labels.begin() + k);
    }
    return labels;
}

std::optional<std::vector<int>> drawSecretCode(const GameConfig& config,
                                               sys::RandomSource& random) {
    const int positions = config.positionCount;
    const int cubes = config.cubeCount;
    // With cubeOnce and too few cubes, the redraw loop below would never end.
    if (positions < 1 || cubes < 1 || (config.cubeOnce && cubes < positions)) return std::nullopt;
    std::vector<int> code;
    code.reserve(static_cast<size_t>(positions));
    for (int i = 0; i < positions; ++i) {
        int c;
        do {
            c = random.below(cubes) + 1;
        } while (config.cubeOnce && std::find(code.begin(), code.end(), c) != code.end());
        code.push_back(c);
    }
    return code;
}
