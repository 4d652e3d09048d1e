// SPDX-License-Identifier: GPL-3.0-or-later
// The inputs of the fuzz tests of every reader: random bytes, runs of a
// format's own pieces, and valid files with a few bytes changed, then cut,
// extended or with a stretch of themselves copied elsewhere. Seeded, so that
// a round that fails replays; a random source itself, for the writers a
// test calls to make its valid inputs.
#pragma once

#include "system/SeededRandom.h"

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <span>

namespace testing_support {

class FuzzInputs final : public sys::RandomSource {
public:
    explicit FuzzInputs(std::uint64_t seed) : random_(seed) {}

    int below(int n) override { return random_.below(n); }

    // `size` random bytes.
    QByteArray bytes(qsizetype size) {
        QByteArray b(size, '\0');
        for (char& c : b) c = static_cast<char>(random_.next());
        return b;
    }
    // `size` random bytes, a zero byte as often as `zeroShare` in 256.
    QByteArray bytes(qsizetype size, int zeroShare) {
        QByteArray b(size, '\0');
        for (char& c : b) c = below(256) < zeroShare ? '\0' : static_cast<char>(1 + below(255));
        return b;
    }
    // `count` pieces drawn from `pieces`, one after the other.
    QByteArray pieces(std::span<const char* const> pieces, int count) {
        QByteArray b;
        for (int i = 0; i < count; ++i)
            b.append(pieces[static_cast<std::size_t>(below(static_cast<int>(pieces.size())))]);
        return b;
    }

    // `valid` with 1..8 bytes changed, then as often as not left so; else
    // cut, given `extra()` at some place (random bytes without it), or given
    // a stretch of itself again elsewhere.
    QByteArray mutated(const QByteArray& valid, const std::function<QByteArray()>& extra = {}) {
        QByteArray b = valid;
        if (b.isEmpty()) return b;
        const int changes = 1 + below(8);
        for (int i = 0; i < changes; ++i) b[at(b)] = static_cast<char>(random_.next());
        switch (below(6)) {
        case 0:
            b.truncate(at(b));
            break;
        case 1:
            b.insert(below(static_cast<int>(b.size()) + 1), extra ? extra() : bytes(1 + below(700)));
            break;
        case 2: {
            const int from = at(b);
            b.insert(at(b), b.mid(from, below(static_cast<int>(b.size()) - from + 1)));
            break;
        }
        default:
            break;
        }
        return b;
    }

private:
    // Some place inside `b`, which is not empty.
    int at(const QByteArray& b) { return below(static_cast<int>(b.size())); }

    sys::SeededRandom random_;
};

} // namespace testing_support
