// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's openings, without any drawing: every row of a Tréning
// opening (up to 14) or of a Chaos opening (15 rows and the hidden places),
// each row drawn under the rules and evaluated against the code. Goal: under
// 10 ms per opening in every configuration.
//
//     dorvanta_opening_bench [Google Benchmark options]
//
// Measured for the standard games with the largest rows (8 positions, 25
// cubes, with and without option A and repeats) and for the configurations
// whose rows cost most: where no row obeys every rule ("Kocka len raz" with
// as many cubes as positions, option A on two positions and two cubes), so
// that every row ends in the relaxed rule, and two cubes on eight positions,
// where many drawn rows are discarded.

#include "game/Identity.h"
#include "rules/Chaos.h"
#include "rules/ComputerRows.h"
#include "rules/Evaluation.h"
#include "system/SeededRandom.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Measured {
    GameConfig config;
    // A fixed code for the case where the code itself makes the rows hard;
    // otherwise codes are drawn beforehand.
    std::optional<CodeCubes> code;
};

std::vector<CodeCubes> codesFor(const Measured& m, sys::RandomSource& random) {
    std::vector<CodeCubes> codes(64);
    for (CodeCubes& code : codes) {
        if (m.code) {
            code = *m.code;
            continue;
        }
        const auto drawn = drawSecretCode(m.config, random);
        std::copy(drawn->begin(), drawn->end(), code.begin());
    }
    return codes;
}

void trainingOpening(benchmark::State& state, Measured m) {
    sys::SeededRandom random(1);
    const std::vector<CodeCubes> codes = codesFor(m, random);
    const int rows = trainingComputerRows(m.config, identify(m.config).difficulty);
    size_t k = 0;
    for (auto _ : state) {
        std::vector<ComputerRow> opening =
            computerOpeningRows(m.config, codes[k++ % codes.size()], rows, random);
        benchmark::DoNotOptimize(opening.data());
    }
    state.counters["rows"] = rows;
}

void chaosOpening(benchmark::State& state, Measured m) {
    sys::SeededRandom random(2);
    const std::vector<CodeCubes> codes = codesFor(m, random);
    size_t k = 0;
    for (auto _ : state) {
        ChaosPlaces places = chooseChaosPlaces(m.config, random);
        std::vector<ComputerRow> opening =
            computerOpeningRows(m.config, codes[k++ % codes.size()], maxRows, random);
        benchmark::DoNotOptimize(places);
        benchmark::DoNotOptimize(opening.data());
    }
}

} // namespace

int main(int argc, char** argv) {
    const Measured measured[] = {
        {GameConfig{.positionCount = 8, .cubeCount = 25, .revealHits = false, .cubeOnce = true},
         {}}, // 825_aknB
        {GameConfig{.positionCount = 8, .cubeCount = 25, .revealHits = true, .cubeOnce = false},
         {}}, // 825_AKnB
        {GameConfig{.positionCount = 8, .cubeCount = 25, .revealHits = false, .cubeOnce = false},
         {}}, // 825_aKnB
        {GameConfig{.positionCount = 8, .cubeCount = 8, .revealHits = true, .cubeOnce = true},
         {}}, // 88_AknB: every row relaxed
        {GameConfig{.positionCount = 2, .cubeCount = 2, .revealHits = true, .cubeOnce = false},
         CodeCubes{1, 2}}, // 22_AKnB: every row relaxed
        {GameConfig{.positionCount = 8, .cubeCount = 2, .revealHits = true, .cubeOnce = false},
         {}}, // 82_AKnB
    };
    for (const Measured& m : measured) {
        const std::string code = gameCode(m.config).toStdString();
        benchmark::RegisterBenchmark(("TrainingOpening/" + code).c_str(), trainingOpening, m)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("ChaosOpening/" + code).c_str(), chaosOpening, m)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
