// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/CoachCodes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <mutex>
#include <optional>
#include <thread>

namespace coach {

unsigned hitPositionsOf(const GameConfig& config, const CodeCubes& code, const CodeCubes& row) {
    unsigned mask = 0;
    for (int i = 0; i < config.positionCount; ++i)
        if (row[size_t(i)] != 0 && row[size_t(i)] == code[size_t(i)]) mask |= 1u << i;
    return mask;
}

Clue clueOf(const GameConfig& config, const CodeCubes& code, const CodeCubes& row) {
    const auto n = size_t(config.positionCount);
    Clue clue;
    clue.cubes = row;
    clue.score = scoreRow(std::span(code.data(), n), std::span(row.data(), n));
    if (config.revealHits) clue.hitPositions = hitPositionsOf(config, code, row);
    return clue;
}

std::vector<Clue> cluesOfGame(const GameConfig& config, const GameState& state) {
    std::vector<Clue> clues;
    for (int r = 0; r < state.playedRows && r < maxRows; ++r) {
        Clue clue;
        clue.cubes = state.rowCubes[size_t(r)];
        for (int i = 0; i < config.positionCount; ++i) {
            const int peg = state.rowPegs[size_t(r)][size_t(i)];
            clue.score.hits += peg == 1;
            clue.score.displaced += peg == -1;
        }
        // Option A shows the code's cube wherever a row hit, so a row hit
        // exactly where the result area shows its own cube.
        if (config.revealHits)
            for (int i = 0; i < config.positionCount; ++i)
                if (state.codeShown[size_t(i)] &&
                    state.secretCode[size_t(i)] == clue.cubes[size_t(i)])
                    clue.hitPositions |= 1u << i;
        clues.push_back(clue);
    }
    return clues;
}

std::uint64_t drawBelow(sys::RandomSource& random, std::uint64_t n) {
    if (n <= 1) return 0;
    if (n <= 0x7fffffffu) return std::uint64_t(random.below(int(n)));
    // 62 bits from three draws; a value beyond the last whole multiple of n
    // is drawn again, so that every result is equally likely.
    const std::uint64_t span = std::uint64_t(1) << 62;
    const std::uint64_t limit = span - span % n;
    for (;;) {
        const std::uint64_t x = (std::uint64_t(random.below(1 << 30)) << 32) |
                                (std::uint64_t(random.below(1 << 16)) << 16) |
                                std::uint64_t(random.below(1 << 16));
        if (x < limit) return x % n;
    }
}

namespace {

constexpr int maxClues = 16;

// Sixteen small counts (0..127), one per byte of two words, compared and
// added all at once.
struct Bytes {
    std::array<std::uint64_t, 2> w{};
    static constexpr std::uint64_t high = 0x8080808080808080ull;

    int get(int i) const { return int(w[size_t(i >> 3)] >> ((i & 7) * 8)) & 0xff; }
    void add(int i, int n) { w[size_t(i >> 3)] += std::uint64_t(n) << ((i & 7) * 8); }
    Bytes operator+(const Bytes& o) const { return {{w[0] + o.w[0], w[1] + o.w[1]}}; }
    Bytes operator-(const Bytes& o) const { return {{w[0] - o.w[0], w[1] - o.w[1]}}; }
    Bytes operator&(const Bytes& o) const { return {{w[0] & o.w[0], w[1] & o.w[1]}}; }
    bool operator==(const Bytes&) const = default;
    // Every count here is at most the one in o.
    bool atMost(const Bytes& o) const {
        return (((o.w[0] | high) - w[0]) & high) == high &&
               (((o.w[1] | high) - w[1]) & high) == high;
    }
    // The number of bits set in each byte.
    Bytes bitCounts() const {
        Bytes r = *this;
        for (std::uint64_t& x : r.w) {
            x = x - ((x >> 1) & 0x5555555555555555ull);
            x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
            x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0full;
        }
        return r;
    }
};

using Key = std::array<std::uint64_t, 3>;

// Sixteen counts of at most 15, one per byte, packed into 4 bits each.
std::uint64_t nibbles(const Bytes& b) {
    std::uint64_t packed = 0;
    for (int half = 0; half < 2; ++half) {
        std::uint64_t x = b.w[size_t(half)];
        x = (x | (x >> 4)) & 0x00FF00FF00FF00FFull;
        x = (x | (x >> 8)) & 0x0000FFFF0000FFFFull;
        x = (x | (x >> 16)) & 0x00000000FFFFFFFFull;
        packed |= x << (32 * half);
    }
    return packed;
}

// An open-addressed table of the counted states.
class Memo {
public:
    Memo() { slots_.resize(1024); }
    const std::uint64_t* find(const Key& k) const {
        for (size_t i = hash(k) & (slots_.size() - 1);; i = (i + 1) & (slots_.size() - 1)) {
            const Slot& s = slots_[i];
            if (s.value == empty) return nullptr;
            if (same(s.key, k)) return &s.value;
        }
    }
    void insert(const Key& k, std::uint64_t value) {
        if ((size_ + 1) * 2 > slots_.size()) grow();
        place(k, value);
        ++size_;
    }
    size_t size() const { return size_; }

private:
    static constexpr std::uint64_t empty = ~std::uint64_t(0);
    struct Slot {
        Key key{};
        std::uint64_t value = empty;
    };
    static bool same(const Key& a, const Key& b) {
        bool equal = true;
        for (size_t i = 0; i < a.size(); ++i) equal &= a[i] == b[i];
        return equal;
    }
    static size_t hash(const Key& k) {
        // Every bit of the key reaches every bit of the hash (the table
        // takes its low bits).
        std::uint64_t h = 0x243F6A8885A308D3ull;
        for (std::uint64_t x : k) {
            h ^= x;
            h ^= h >> 33;
            h *= 0xFF51AFD7ED558CCDull;
            h ^= h >> 29;
        }
        h *= 0xC4CEB9FE1A85EC53ull;
        return size_t(h ^ (h >> 32));
    }
    void place(const Key& k, std::uint64_t value) {
        for (size_t i = hash(k) & (slots_.size() - 1);; i = (i + 1) & (slots_.size() - 1)) {
            if (slots_[i].value == empty) {
                slots_[i] = {k, value};
                return;
            }
        }
    }
    void grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        for (const Slot& s : old)
            if (s.value != empty) place(s.key, s.value);
    }
    std::vector<Slot> slots_;
    size_t size_ = 0;
};

// What the clues say about the code, ready for counting.
struct Setup {
    int positions = 0;
    bool once = true;
    bool impossible = false;

    // Named cubes: index -> cube number, and the cube number -> index (-1
    // for a cube no clue names; those are interchangeable).
    int named = 0;
    std::vector<int> namedCube;
    std::array<int, maxCubes + 1> indexOf{};
    std::vector<int> otherCubes;

    // The code's cubes at the positions that the clues or the fixed cubes
    // decide, the copies of each named cube there, and the free positions.
    CodeCubes decided{};
    std::array<int, maxCubes> decidedCopies{};
    std::vector<int> freePositions;
    int free = 0;

    // Rows: how often each holds each named cube, and its hits + displaced.
    int rows = 0;
    std::array<std::array<int, maxCubes>, maxClues> held{};
    // Per row and free position: the named cube the row holds there.
    std::array<std::array<int, maxPositions>, maxClues> heldAt{};
    Bytes totals;
    // Per named cube: the most copies any row holds (more copies change no
    // clue), and per count n up to it the cubes in common with each row.
    std::array<int, maxCubes> cap{};
    std::array<std::array<Bytes, maxPositions + 1>, maxCubes> common{};

    // Followed rows: those whose hits are known only by their number.
    int followed = 0;
    Bytes hitsToFind;
    // Per row: its number among the followed rows, or -1.
    std::array<int, maxClues> followedAs{};
    // Per free position: the named cubes allowed there and the hits each
    // gives the followed rows there; per named cube and followed row the
    // free positions where the row holds it and a hit is possible (bit f of
    // the row's byte); per depth f the free positions f.. in every byte.
    std::vector<std::uint32_t> allowed;
    std::vector<std::array<Bytes, maxCubes>> hitsAt;
    std::array<Bytes, maxCubes> homes{};
    std::array<unsigned, maxCubes> placesOf{};
    std::vector<Bytes> from;
    // Sets of rows without a cube in common (all bytes 0xff for the rows of
    // a set): one position gives at most one of them a common cube, so the
    // common cubes they still need add up to at most the positions left.
    std::vector<Bytes> apart;

    // The sum of the counts in s over the rows of `set`.
    static int sumOver(const Bytes& s, const Bytes& set) {
        const Bytes x = s & set;
        return int((x.w[0] * 0x0101010101010101ull) >> 56) +
               int((x.w[1] * 0x0101010101010101ull) >> 56);
    }

    Setup(const GameConfig& config, std::span<const Clue> clues, const CodeCubes& fixed);

    // The hit chances of the followed rows from depth f on, given the
    // positions whose cube may still be placed.
    bool hitsPossible(const Bytes& hits, const Bytes& hitPlaces, int f) const {
        return hits.atMost((hitPlaces & from[size_t(f)]).bitCounts());
    }

    // The cube no clue names that is the `which`-th still free for `code`
    // (any of them when cubes may repeat).
    int otherCube(const CodeCubes& code, int which) const {
        for (int cube : otherCubes) {
            if (once &&
                std::find(code.begin(), code.begin() + positions, cube) != code.begin() + positions)
                continue;
            if (which-- == 0) return cube;
        }
        return 0;
    }
};

Setup::Setup(const GameConfig& config, std::span<const Clue> clues, const CodeCubes& fixed) {
    positions = std::clamp(config.positionCount, minPositions, maxPositions);
    const int cubes = std::clamp(config.cubeCount, minCubes, maxCubes);
    once = config.cubeOnce;
    const bool revealed = config.revealHits;
    if ((once && cubes < positions) || clues.size() > size_t(maxClues)) {
        impossible = true;
        return;
    }
    rows = int(clues.size());

    // A clue that no code could give, or a cube outside the game, allows no code.
    for (const Clue& clue : clues) {
        const int sum = clue.score.hits + clue.score.displaced;
        if (clue.score.hits < 0 || clue.score.displaced < 0 || sum > positions) impossible = true;
        if (revealed && std::popcount(clue.hitPositions) != clue.score.hits) impossible = true;
        for (int i = 0; i < positions; ++i)
            if (clue.cubes[size_t(i)] < 1 || clue.cubes[size_t(i)] > cubes) impossible = true;
    }
    for (int i = 0; i < positions; ++i)
        if (fixed[size_t(i)] < 0 || fixed[size_t(i)] > cubes) impossible = true;
    if (impossible) return;

    indexOf.fill(-1);
    auto name = [&](int cube) {
        if (indexOf[size_t(cube)] < 0) {
            indexOf[size_t(cube)] = int(namedCube.size());
            namedCube.push_back(cube);
        }
    };
    for (const Clue& clue : clues)
        for (int i = 0; i < positions; ++i) name(clue.cubes[size_t(i)]);
    for (int i = 0; i < positions; ++i)
        if (fixed[size_t(i)] != 0) name(fixed[size_t(i)]);
    for (int cube = 1; cube <= cubes; ++cube)
        if (indexOf[size_t(cube)] < 0) otherCubes.push_back(cube);
    named = int(namedCube.size());

    for (int r = 0; r < rows; ++r) {
        for (int i = 0; i < positions; ++i)
            ++held[size_t(r)][size_t(indexOf[size_t(clues[size_t(r)].cubes[size_t(i)])])];
        totals.add(r, clues[size_t(r)].score.hits + clues[size_t(r)].score.displaced);
    }
    for (int k = 0; k < named; ++k) {
        for (int r = 0; r < rows; ++r)
            cap[size_t(k)] = std::max(cap[size_t(k)], held[size_t(r)][size_t(k)]);
        if (once) cap[size_t(k)] = 1;
        for (int n = 0; n <= cap[size_t(k)]; ++n)
            for (int r = 0; r < rows; ++r)
                common[size_t(k)][size_t(n)].add(r, std::min(n, held[size_t(r)][size_t(k)]));
    }

    // What each position may hold: a cube decided there (a hit option A
    // shows, a row with every position a hit, a fixed cube), and the cubes it
    // cannot hold (a row's cube where the row did not hit, known from option
    // A or from a row without hits; any cube of a row without common cubes).
    std::array<int, maxPositions> forced{};
    std::array<std::array<bool, maxCubes + 1>, maxPositions> barred{};
    auto force = [&](int i, int cube) {
        if (forced[size_t(i)] != 0 && forced[size_t(i)] != cube) impossible = true;
        forced[size_t(i)] = cube;
    };
    std::vector<size_t> followedRow;
    followedAs.fill(-1);
    for (size_t r = 0; r < clues.size(); ++r) {
        const Clue& clue = clues[r];
        const int hits = clue.score.hits;
        const bool none = hits + clue.score.displaced == 0;
        for (int i = 0; i < positions; ++i) {
            const int cube = clue.cubes[size_t(i)];
            if (none)
                for (int j = 0; j < positions; ++j) barred[size_t(j)][size_t(cube)] = true;
            if (revealed) {
                if (clue.hitPositions & (1u << i))
                    force(i, cube);
                else
                    barred[size_t(i)][size_t(cube)] = true;
            } else if (hits == 0) {
                barred[size_t(i)][size_t(cube)] = true;
            } else if (hits == positions) {
                force(i, cube);
            }
        }
        if (!revealed && hits > 0 && hits < positions) {
            followedAs[r] = followed;
            hitsToFind.add(followed++, hits);
            followedRow.push_back(r);
        }
    }
    for (int i = 0; i < positions; ++i)
        if (fixed[size_t(i)] != 0) force(i, fixed[size_t(i)]);
    for (int i = 0; i < positions; ++i)
        if (forced[size_t(i)] != 0 && barred[size_t(i)][size_t(forced[size_t(i)])])
            impossible = true;
    if (impossible) return;

    for (int i = 0; i < positions; ++i) {
        const int cube = forced[size_t(i)];
        if (cube == 0) {
            freePositions.push_back(i);
            continue;
        }
        decided[size_t(i)] = cube;
        const int k = indexOf[size_t(cube)];
        if (once && decidedCopies[size_t(k)] > 0) impossible = true;
        ++decidedCopies[size_t(k)];
        // A decided cube gives its hits to the followed rows at once.
        for (int t = 0; t < followed; ++t) {
            if (clues[followedRow[size_t(t)]].cubes[size_t(i)] != cube) continue;
            if (hitsToFind.get(t) == 0)
                impossible = true;
            else
                hitsToFind.add(t, -1);
        }
    }
    if (impossible) return;

    free = int(freePositions.size());
    allowed.assign(size_t(free), 0);
    hitsAt.resize(size_t(free));
    from.resize(size_t(free) + 1);
    for (int f = 0; f < free; ++f) {
        const int i = freePositions[size_t(f)];
        for (int r = 0; r < rows; ++r)
            heldAt[size_t(r)][size_t(f)] = indexOf[size_t(clues[size_t(r)].cubes[size_t(i)])];
        for (int k = 0; k < named; ++k)
            if (!barred[size_t(i)][size_t(namedCube[size_t(k)])]) {
                allowed[size_t(f)] |= 1u << k;
                placesOf[size_t(k)] |= 1u << f;
            }
        for (int t = 0; t < followed; ++t) {
            const int k = indexOf[size_t(clues[followedRow[size_t(t)]].cubes[size_t(i)])];
            if (!(allowed[size_t(f)] & (1u << k))) continue; // no hit can come from here
            hitsAt[size_t(f)][size_t(k)].add(t, 1);
            homes[size_t(k)].add(t, 1 << f);
        }
    }
    for (int f = 0; f <= free; ++f) {
        const std::uint64_t bits = (0xffu << f) & 0xffu;
        from[size_t(f)].w = {bits * 0x0101010101010101ull, bits * 0x0101010101010101ull};
    }

    // The largest sets of rows without a common cube, found greedily from
    // each row.
    std::vector<std::uint32_t> cubesOf(size_t(rows), 0);
    for (int r = 0; r < rows; ++r)
        for (int k = 0; k < named; ++k)
            if (held[size_t(r)][size_t(k)] > 0) cubesOf[size_t(r)] |= 1u << k;
    std::vector<std::uint32_t> sets;
    for (int start = 0; start < rows; ++start) {
        std::uint32_t members = 1u << start, used = cubesOf[size_t(start)];
        for (int r = 0; r < rows; ++r)
            if (!(members & (1u << r)) && !(used & cubesOf[size_t(r)])) {
                members |= 1u << r;
                used |= cubesOf[size_t(r)];
            }
        if (std::popcount(members) > 1 &&
            std::find(sets.begin(), sets.end(), members) == sets.end())
            sets.push_back(members);
    }
    for (std::uint32_t m : sets) {
        Bytes set;
        for (int r = 0; r < rows; ++r)
            if (m & (1u << r)) set.add(r, 0xff);
        apart.push_back(set);
    }
}

// The contents of the first depths are each their own (no two contents
// share them), so their states are not kept.
constexpr int unsharedDepths = 2;

// From this many contents on, their arrangements are counted on several
// threads.
constexpr std::size_t parallelFrom = 1000;

// Up to four threads for one count.
int countingThreads() {
    return std::clamp(int(std::thread::hardware_concurrency()), 1, 4);
}

// Counting by contents: first the counts of the named cubes in the free
// positions (and how many free positions hold cubes no clue names), searched
// against every row's hits + displaced; then, for each such contents, the
// arrangements that give every followed row its hits, position by position,
// memoised across all contents. Strong where the rows' totals leave few
// contents, which is where the positions alone would follow many dead ends.
class ByContents {
public:
    void count(const Setup& setup);
    std::uint64_t total() const { return total_; }
    std::size_t states() const {
        std::size_t n = contents_.size();
        for (const Memo& m : memos_) n += m.size();
        return n;
    }
    CodeCubes draw(sys::RandomSource& random) const;
    void forEach(const std::function<bool(const CodeCubes&)>& visit) const;

private:
    // Still to be placed from a depth on: the copies of each named cube and
    // the hits of each followed row; derived, the number of named copies and
    // per followed row the free positions whose cube may still come.
    struct Rest {
        std::array<std::uint64_t, 2> copies{};
        Bytes hits;
        int namedLeft = 0;
        Bytes hitPlaces;
        int get(int k) const { return int(copies[size_t(k >> 4)] >> ((k & 15) * 4)) & 15; }
        void take(int k) { copies[size_t(k >> 4)] -= std::uint64_t(1) << ((k & 15) * 4); }
    };
    struct Contents {
        Rest rest;
        std::uint64_t weight = 0; // ways to choose the cubes no clue names
        std::uint64_t upTo = 0;   // codes of this and every earlier contents
        int memo = 0;             // the table its arrangements were counted in
    };

    void search(int k, Rest& rest, Bytes sum);
    bool place(int f, const Rest& s, int k, Rest& child) const;
    template <typename Visit>
    void expand(int f, const Rest& s, Visit&& visit) const;
    std::uint64_t value(int f, const Rest& s, Memo& memo) const;
    std::uint64_t known(int f, const Rest& s, const Memo& memo) const;
    void visitAll(int f, const Rest& s, const Memo& memo, CodeCubes& code,
                  const std::function<bool(const CodeCubes&)>& visit, bool& go) const;
    static Key keyOf(int f, const Rest& s) {
        // The copies of 25 cubes take 100 bits; the depth goes above them.
        return {s.copies[0], s.copies[1] | std::uint64_t(f) << 40, nibbles(s.hits)};
    }

    const Setup* setup_ = nullptr;
    // What the named cubes k.. can still give each row at most.
    std::array<Bytes, maxCubes + 1> supply_{};
    std::vector<Rest> found_;
    std::vector<Contents> contents_;
    // One table per thread that counted arrangements.
    std::vector<Memo> memos_;
    std::uint64_t total_ = 0;
};

void ByContents::count(const Setup& setup) {
    setup_ = &setup;
    const Setup& e = setup;
    for (int k = e.named - 1; k >= 0; --k) {
        supply_[size_t(k)] = supply_[size_t(k) + 1];
        for (int r = 0; r < e.rows; ++r) supply_[size_t(k)].add(r, e.held[size_t(r)][size_t(k)]);
    }
    Rest rest;
    rest.hits = e.hitsToFind;
    search(0, rest, Bytes{});
    // The contents share few arrangements, so they are counted on several
    // threads, each with a table of its own, when there are many.
    const std::size_t n = found_.size();
    const int threads = n >= parallelFrom ? countingThreads() : 1;
    memos_.resize(size_t(threads));
    std::vector<std::uint64_t> weights(n), values(n);
    std::vector<int> table(n);
    for (std::size_t i = 0; i < n; ++i) {
        // The free positions the named copies leave hold cubes no clue names.
        const int others = e.free - found_[i].namedLeft;
        std::uint64_t weight = 1;
        for (int j = 0; j < others; ++j)
            weight *= std::uint64_t(std::max(0, int(e.otherCubes.size()) - (e.once ? j : 0)));
        weights[i] = weight;
    }
    auto work = [&](int t) {
        for (std::size_t i = n * size_t(t) / size_t(threads);
             i < n * size_t(t + 1) / size_t(threads); ++i)
            if (weights[i] != 0) {
                values[i] = value(0, found_[i], memos_[size_t(t)]);
                table[i] = t;
            }
    };
    std::vector<std::thread> helpers;
    for (int t = 1; t < threads; ++t) helpers.emplace_back(work, t);
    work(0);
    for (std::thread& h : helpers) h.join();
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t codes = weights[i] * values[i];
        if (codes == 0) continue;
        total_ += codes;
        contents_.push_back({found_[i], weights[i], total_, table[i]});
    }
}

// The counts of named cubes k.., each within what the rows allow.
void ByContents::search(int k, Rest& rest, Bytes sum) {
    const Setup& e = *setup_;
    if (k == e.named) {
        if (!(sum == e.totals)) return;
        rest.hitPlaces = Bytes{};
        for (int j = 0; j < e.named; ++j)
            if (rest.get(j) > 0) rest.hitPlaces = rest.hitPlaces + e.homes[size_t(j)];
        if (!e.hitsPossible(rest.hits, rest.hitPlaces, 0)) return;
        if (e.free - rest.namedLeft > 0 && e.otherCubes.empty()) return;
        found_.push_back(rest);
        return;
    }
    const int d = e.decidedCopies[size_t(k)];
    const int room = std::popcount(e.placesOf[size_t(k)]);
    const int most = std::min(e.once ? (d > 0 ? 0 : 1) : maxPositions, e.free - rest.namedLeft);
    for (int n = 0; n <= std::min(most, room); ++n) {
        const int level = std::min(d + n, e.cap[size_t(k)]);
        const Bytes next = sum + e.common[size_t(k)][size_t(level)];
        if (!next.atMost(e.totals)) break;
        if (!(e.totals - next).atMost(supply_[size_t(k) + 1])) continue;
        rest.copies[size_t(k >> 4)] += std::uint64_t(n) << ((k & 15) * 4);
        rest.namedLeft += n;
        search(k + 1, rest, next);
        rest.copies[size_t(k >> 4)] -= std::uint64_t(n) << ((k & 15) * 4);
        rest.namedLeft -= n;
    }
}

bool ByContents::place(int f, const Rest& s, int k, Rest& child) const {
    const Setup& e = *setup_;
    const int n = s.get(k);
    if (n == 0 || !(e.allowed[size_t(f)] & (1u << k))) return false;
    const Bytes& h = e.hitsAt[size_t(f)][size_t(k)];
    if (!h.atMost(s.hits)) return false;
    child = s;
    child.take(k);
    --child.namedLeft;
    child.hits = child.hits - h;
    if (n == 1) {
        child.hitPlaces.w[0] &= ~e.homes[size_t(k)].w[0];
        child.hitPlaces.w[1] &= ~e.homes[size_t(k)].w[1];
    }
    return e.hitsPossible(child.hits, child.hitPlaces, f + 1);
}

// Calls visit(child, k) for every way to fill free position f: a named
// cube k, or with k = -1 a cube no clue names (whose choice the contents'
// weight counts).
template <typename Visit>
void ByContents::expand(int f, const Rest& s, Visit&& visit) const {
    const Setup& e = *setup_;
    Rest child;
    for (std::uint32_t m = e.allowed[size_t(f)]; m; m &= m - 1) {
        const int k = std::countr_zero(m);
        if (place(f, s, k, child)) visit(child, k);
    }
    if (e.free - f > s.namedLeft && e.hitsPossible(s.hits, s.hitPlaces, f + 1)) visit(s, -1);
}

std::uint64_t ByContents::value(int f, const Rest& s, Memo& memo) const {
    if (f == setup_->free) return 1;
    if (f < unsharedDepths) {
        std::uint64_t sum = 0;
        expand(f, s, [&](const Rest& child, int) { sum += value(f + 1, child, memo); });
        return sum;
    }
    const Key key = keyOf(f, s);
    if (const std::uint64_t* known = memo.find(key)) return *known;
    std::uint64_t sum = 0;
    expand(f, s, [&](const Rest& child, int) { sum += value(f + 1, child, memo); });
    memo.insert(key, sum);
    return sum;
}

std::uint64_t ByContents::known(int f, const Rest& s, const Memo& memo) const {
    if (f == setup_->free) return 1;
    if (f < unsharedDepths) {
        std::uint64_t sum = 0;
        expand(f, s, [&](const Rest& child, int) { sum += known(f + 1, child, memo); });
        return sum;
    }
    const std::uint64_t* v = memo.find(keyOf(f, s));
    return v ? *v : 0;
}

CodeCubes ByContents::draw(sys::RandomSource& random) const {
    const Setup& e = *setup_;
    const std::uint64_t at = drawBelow(random, total_);
    const auto chosen =
        std::upper_bound(contents_.begin(), contents_.end(), at,
                         [](std::uint64_t x, const Contents& c) { return x < c.upTo; });
    const Memo& memo = memos_[size_t(chosen->memo)];
    CodeCubes code = e.decided;
    Rest s = chosen->rest;
    std::vector<int> othersAt;
    for (int f = 0; f < e.free; ++f) {
        std::uint64_t pick = drawBelow(random, known(f, s, memo));
        Rest next = s;
        int cube = 0;
        bool done = false;
        expand(f, s, [&](const Rest& child, int k) {
            if (done) return;
            const std::uint64_t v = known(f + 1, child, memo);
            if (pick >= v) {
                pick -= v;
                return;
            }
            done = true;
            next = child;
            cube = k >= 0 ? e.namedCube[size_t(k)] : 0;
        });
        if (cube == 0) othersAt.push_back(e.freePositions[size_t(f)]);
        code[size_t(e.freePositions[size_t(f)])] = cube;
        s = next;
    }
    // The cubes no clue names, uniformly among the ways the weight counted.
    for (int i : othersAt) {
        int left = 0;
        for (int cube : e.otherCubes)
            left += !e.once || std::find(code.begin(), code.begin() + e.positions, cube) ==
                                   code.begin() + e.positions;
        code[size_t(i)] = e.otherCube(code, random.below(left));
    }
    return code;
}

void ByContents::visitAll(int f, const Rest& s, const Memo& memo, CodeCubes& code,
                          const std::function<bool(const CodeCubes&)>& visit, bool& go) const {
    const Setup& e = *setup_;
    if (!go) return;
    if (f == e.free) {
        go = visit(code);
        return;
    }
    const int i = e.freePositions[size_t(f)];
    expand(f, s, [&](const Rest& child, int k) {
        if (!go || known(f + 1, child, memo) == 0) return;
        if (k >= 0) {
            code[size_t(i)] = e.namedCube[size_t(k)];
            visitAll(f + 1, child, memo, code, visit, go);
        } else {
            for (int w = 0; go; ++w) {
                code[size_t(i)] = 0;
                const int cube = e.otherCube(code, w);
                if (cube == 0) break;
                code[size_t(i)] = cube;
                visitAll(f + 1, child, memo, code, visit, go);
            }
        }
        code[size_t(i)] = 0;
    });
}

void ByContents::forEach(const std::function<bool(const CodeCubes&)>& visit) const {
    bool go = true;
    for (const Contents& c : contents_) {
        CodeCubes code = setup_->decided;
        visitAll(0, c.rest, memos_[size_t(c.memo)], code, visit, go);
        if (!go) break;
    }
}

// The ways to give each of a set of positions one cube of a group of g
// cubes, where each cube of the group has a home (the position where the
// one row holding it holds it) and no cube may stand at its own home but
// where a hit is counted: c cubes of the group used in all. The positions
// are filled homes first: x homes left, q of them whose own cube is used
// already, u cubes used so far; then b positions that are no cube's home.
// With cubes once, every position takes a cube not used yet.
class GroupWays {
public:
    GroupWays(int g, bool once, int c, int b) : g_(g), c_(c), b_(b), once_(once) {
        memo_.fill(unknown);
    }

    std::uint64_t homes(int x, int q, int u) const {
        if (u > c_) return 0;
        if (x == 0) return others(b_, u);
        std::uint64_t& v = memo_[size_t((x * 9 + q) * 9 + u)];
        if (v != unknown) return v;
        // The next home: one whose own cube is unused while there is one.
        const int own = x - q > 0 ? 0 : 1;
        const int x0 = x - 1, q0 = q - own;
        std::uint64_t ways = 0;
        if (!once_) ways += std::uint64_t(u - own) * homes(x0, q0, u);  // a used cube
        ways += std::uint64_t(x0 - q0) * homes(x0, q0 + 1, u + 1);      // another home's own cube
        ways += std::uint64_t(g_ - u - (x - q)) * homes(x0, q0, u + 1); // a cube no home left owns
        v = ways;
        return v;
    }

    // m positions that are no cube's home left, u cubes used so far.
    std::uint64_t others(int m, int u) const {
        if (u > c_) return 0;
        if (once_) return c_ == u + m ? falling(g_ - u, m) : 0;
        // The c - u new cubes chosen, and every map onto the used and new
        // cubes that leaves none of the new ones out.
        const int fresh = c_ - u;
        std::int64_t onto = 0;
        for (int j = 0; j <= fresh; ++j) {
            std::int64_t term = std::int64_t(choose(fresh, j));
            for (int i = 0; i < m; ++i) term *= c_ - j;
            onto += j % 2 ? -term : term;
        }
        return choose(g_ - u, fresh) * std::uint64_t(onto);
    }

    static std::uint64_t choose(int n, int k) {
        if (k < 0 || k > n) return 0;
        std::uint64_t r = 1;
        for (int i = 1; i <= k; ++i) r = r * std::uint64_t(n - k + i) / std::uint64_t(i);
        return r;
    }

private:
    static std::uint64_t falling(int n, int m) {
        std::uint64_t r = 1;
        for (int i = 0; i < m; ++i) r *= std::uint64_t(std::max(0, n - i));
        return r;
    }
    static constexpr std::uint64_t unknown = ~std::uint64_t(0);
    int g_, c_, b_;
    bool once_;
    mutable std::array<std::uint64_t, 9 * 9 * 9> memo_{};
};

// Per group size and cubes once or not: the ways for a set of positions a
// of which are homes and b not, with c cubes of the group used and h of
// the homes given their own cube (the hits).
struct GroupTable {
    std::array<std::uint32_t, 9 * 9 * 9 * 9> ways{};
    std::uint32_t get(int a, int b, int c, int h) const {
        return ways[size_t(((a * 9 + b) * 9 + c) * 9 + h)];
    }
};

const GroupTable& groupTable(int g, bool once) {
    static std::array<GroupTable, 2 * (maxPositions + 1)> tables;
    static std::array<std::once_flag, 2 * (maxPositions + 1)> made;
    const size_t at = size_t(g) * 2 + (once ? 1 : 0);
    std::call_once(made[at], [&] {
        GroupTable& t = tables[at];
        for (int b = 0; b <= maxPositions; ++b)
            for (int c = 0; c <= g; ++c) {
                const GroupWays ways(g, once, c, b);
                for (int a = 0; a <= g && a + b <= maxPositions; ++a)
                    for (int h = 0; h <= a && h <= c; ++h)
                        t.ways[size_t(((a * 9 + b) * 9 + c) * 9 + h)] =
                            std::uint32_t(GroupWays::choose(a, h) * ways.homes(a - h, 0, h));
            }
    });
    return tables[at];
}

// Counting cube by cube: each named cube in turn takes a set of the free
// positions (none, one, or with repeated cubes several), and the state is
// the positions taken so far with what every row still needs: its cubes in
// common and, for a followed row, its hits. A cube's copies are known when
// its turn ends, so its cubes in common with each row are settled then and
// no count of copies is carried on; which cube took a position is forgotten
// too. The cubes go row by row, so that the rows are finished one after
// another, and a finished row leaves the state (it needs nothing more). The
// free positions left at the end hold cubes no clue names.
//
// The cubes that one row holds once each and no other row holds (as the
// rows of cubes in turn at the start of a game leave many) take one turn
// together when they are alike but for their homes (where the row holds
// them): those barred at their home, those that hit there, those told
// nothing of. Such a turn takes a set of positions at once, weighted by the
// ways to give them cubes of the group, which depend only on how many of
// them are the group's homes, how many cubes of the group are used and how
// many hit at home (GroupTable).
//
// Before the positions, the same turns are searched without them: whether
// the rows' totals can still be met exactly from a state's needs and the
// number of positions taken. A state whose totals cannot be met is not
// followed, which spares the positions of most dead ends.
class ByCubes {
public:
    void count(const Setup& setup);
    std::uint64_t total() const { return total_; }
    std::size_t states() const { return memo_.size(); }
    CodeCubes draw(sys::RandomSource& random) const;
    void forEach(const std::function<bool(const CodeCubes&)>& visit) const;

private:
    struct State {
        Bytes need;         // cubes in common each row still needs
        Bytes hits;         // hits each row still needs (0 but in followed rows)
        unsigned taken = 0; // free positions taken (bit f)
    };
    // One turn: a named cube, or a group of cubes of one row.
    struct Turn {
        int cube = -1;
        std::vector<int> members;
        int row = -1;
        bool hitting = false; // the group's cubes hit at home
        unsigned homes = 0;
        std::array<int, maxPositions> ownerAt{}; // the member at home there, or -1
        const GroupTable* ways = nullptr;
        // Per set of free positions: the hits the cube gives there.
        std::vector<Bytes> hitsOf;
    };
    // How a turn fills a state's positions: the set taken, the ways to give
    // it cubes, and for a group the cubes used and the hits at home.
    struct Move {
        unsigned positions = 0;
        std::uint64_t ways = 1;
        int used = 0, hits = 0;
    };
    // A group's move being given its cubes: the ways to fill what is left,
    // the move's positions that are homes of the group's cubes and the
    // others, and the member at each free position (-1: none yet).
    class GroupFill {
    public:
        GroupFill(const Setup& setup, const Turn& turn, const Move& move);
        // Every way to give the move its cubes, each as the cubes at the
        // free positions (0 elsewhere), until `visit` returns false.
        bool forEach(const std::function<bool(const std::array<int, maxPositions>&)>& visit);
        // One of those ways, drawn with each alike likely.
        std::array<int, maxPositions> draw(sys::RandomSource& random);

    private:
        // The ways to fill the homes after homes[at] that have no member
        // yet, with the members `used` used.
        std::uint64_t homeWays(size_t at, unsigned used) const;
        // The named cubes of the members at the free positions (0 elsewhere).
        std::array<int, maxPositions> cubes() const;

        const Setup& e;
        const Turn& turn;
        const Move& move;
        const int g;
        const GroupWays ways;
        std::vector<int> homes, others;
        std::array<int, maxPositions> fill;
    };

    void chooseTurns();
    // Whether the turns j.. can still give every row exactly the cubes in
    // common it needs, on free positions of which `used` are taken (which
    // ones left aside): searched and kept without the positions, so far
    // fewer than the states.
    bool reachable(int j, const Bytes& need, int used) const;
    // Bounds on what turns j.. can give, without the search.
    bool needsBounded(int j, const Bytes& need, int used) const;
    bool hitsBounded(int j, const Bytes& need, const Bytes& hits, unsigned taken) const;
    // Counts kept per followed row (Setup) kept per row instead, so that a
    // row's hits and cubes in common share a byte.
    Bytes byRow(const Bytes& followed) const {
        Bytes b;
        for (int t = 0; t < setup_->followed; ++t) b.add(rowOf_[size_t(t)], followed.get(t));
        return b;
    }
    // Calls visit(child, move) for every way turn j may fill s that leaves
    // a state still able to end well.
    template <typename Visit>
    void expand(int j, const State& s, Visit&& visit) const;
    std::uint64_t value(int j, const State& s);
    std::uint64_t known(int j, const State& s) const;
    // The codes a state after the last turn leaves: the cubes no clue
    // names on the positions left, once every row has what it needs.
    std::uint64_t ending(const State& s) const;
    Key keyOf(int j, const State& s) const {
        const int alike = alikeOf_[size_t(j)];
        const unsigned taken = alike < 0 ? s.taken : alikeTables_[size_t(alike)][s.taken];
        return {nibbles(s.need), nibbles(s.hits), std::uint64_t(taken) | std::uint64_t(j) << 8};
    }
    void visitAll(int j, const State& s, CodeCubes& code,
                  const std::function<bool(const CodeCubes&)>& visit, bool& go) const;
    void visitOthers(size_t at, const std::vector<int>& places, CodeCubes& code,
                     const std::function<bool(const CodeCubes&)>& visit, bool& go) const;

    const Setup* setup_ = nullptr;
    std::vector<Turn> turns_;
    unsigned all_ = 0;
    // Per turn j: what the cubes of turns j.. give each row at least (their
    // decided copies) and at most; the free positions where they may hit a
    // followed row (bit f of the row's byte); the positions they may take.
    std::vector<Bytes> least_, most_, hitPlaces_;
    std::vector<unsigned> reach_;
    // Per turn j and set of taken free positions: the most hits the
    // positions left can give (each the most rows one cube there hits).
    std::vector<std::array<std::uint8_t, 256>> hitRoom_;
    std::array<int, maxClues> rowOf_{}; // per followed row, the row
    // Per turn j and set of taken free positions: as many taken of each kind
    // of position that the turns j.. cannot tell apart, the first ones of
    // each kind (as many codes follow from either).
    std::vector<int> alikeOf_; // -1 where all positions differ
    std::vector<std::array<std::uint8_t, 256>> alikeTables_;
    // The ways to fill m free positions with cubes no clue names.
    std::array<std::uint64_t, maxPositions + 1> othersWays_{};
    State root_;
    Memo memo_;
    // Filled while counting; drawing and listing ask it only what counting
    // asked.
    mutable Memo reachable_;
    std::uint64_t total_ = 0;
};

// The number of positions in a set of at most eight, and every subset of
// such a set listed by size.
struct SmallSets {
    std::array<std::uint8_t, 256> size{};
    std::array<std::uint8_t, 6561> subsets{};
    // Subsets of m with n positions: subsets[first[m][n] .. first[m][n + 1]).
    std::array<std::array<std::uint16_t, maxPositions + 2>, 256> first{};

    SmallSets() {
        for (unsigned m = 0; m < 256; ++m) size[m] = std::uint8_t(std::popcount(m));
        std::uint16_t at = 0;
        for (unsigned m = 0; m < 256; ++m) {
            for (int n = 0; n <= maxPositions; ++n) {
                first[m][size_t(n)] = at;
                for (unsigned s = m;; s = (s - 1) & m) {
                    if (size[s] == n) subsets[at++] = std::uint8_t(s);
                    if (s == 0) break;
                }
            }
            first[m][maxPositions + 1] = at;
        }
    }
};

const SmallSets& smallSets() {
    static const SmallSets sets;
    return sets;
}

void ByCubes::chooseTurns() {
    const Setup& e = *setup_;
    // Cubes that one row holds once and no other row, with nothing decided:
    // grouped by the row and by what the row tells of their home.
    enum Kind { Alone, Barred, Hitting, Untold };
    std::vector<Kind> kind(size_t(e.named), Alone);
    std::vector<int> rowOf(size_t(e.named), -1);
    std::vector<int> homeOf(size_t(e.named), -1);
    for (int k = 0; k < e.named; ++k) {
        int rows = 0;
        for (int r = 0; r < e.rows; ++r)
            if (e.held[size_t(r)][size_t(k)] > 0) {
                ++rows;
                rowOf[size_t(k)] = r;
            }
        const int r = rowOf[size_t(k)];
        if (rows != 1 || e.held[size_t(r)][size_t(k)] != 1 || e.decidedCopies[size_t(k)] != 0)
            continue;
        for (int f = 0; f < e.free; ++f)
            if (e.heldAt[size_t(r)][size_t(f)] == k) homeOf[size_t(k)] = f;
        const int home = homeOf[size_t(k)];
        const unsigned places = e.placesOf[size_t(k)];
        bool hitsNowhere = true, hitsAtHome = false;
        for (int f = 0; f < e.free; ++f) {
            const Bytes& h = e.hitsAt[size_t(f)][size_t(k)];
            if (h == Bytes{}) continue;
            Bytes one;
            if (e.followedAs[size_t(r)] >= 0) one.add(e.followedAs[size_t(r)], 1);
            if (f == home && h == one)
                hitsAtHome = true;
            else
                hitsNowhere = false;
        }
        if (!hitsNowhere) continue;
        if (home >= 0 && hitsAtHome && places == all_)
            kind[size_t(k)] = Hitting;
        else if (home >= 0 && !hitsAtHome && places == (all_ & ~(1u << home)))
            kind[size_t(k)] = Barred;
        else if (!hitsAtHome && places == all_)
            kind[size_t(k)] = Untold;
    }

    // Row by row: the cubes of each row that no earlier row holds, those
    // that matter on their own first, then the row's groups. Each next row
    // is the one with the fewest cubes not yet taken, the later played on a
    // tie (so the last played goes first).
    std::vector<bool> rowDone(size_t(e.rows), false), cubeDone(size_t(e.named), false);
    auto add = [&](int r) {
        for (int k = 0; k < e.named; ++k)
            if (e.held[size_t(r)][size_t(k)] > 0 && !cubeDone[size_t(k)]) {
                const Kind group = kind[size_t(k)];
                int alike = 0;
                for (int q = 0; q < e.named; ++q)
                    alike += kind[size_t(q)] == group && rowOf[size_t(q)] == r;
                if (group != Alone && alike >= 2) continue;
                cubeDone[size_t(k)] = true;
                Turn turn;
                turn.cube = k;
                turns_.push_back(std::move(turn));
            }
        for (const Kind group : {Barred, Hitting, Untold}) {
            Turn turn;
            turn.row = r;
            turn.ownerAt.fill(-1);
            for (int k = 0; k < e.named; ++k) {
                if (cubeDone[size_t(k)] || kind[size_t(k)] != group || rowOf[size_t(k)] != r)
                    continue;
                cubeDone[size_t(k)] = true;
                if (group != Untold) {
                    turn.ownerAt[size_t(homeOf[size_t(k)])] = int(turn.members.size());
                    turn.homes |= 1u << homeOf[size_t(k)];
                }
                turn.members.push_back(k);
            }
            if (turn.members.empty()) continue;
            turn.hitting = group == Hitting;
            turn.ways = &groupTable(int(turn.members.size()), e.once);
            turns_.push_back(std::move(turn));
        }
    };
    for (int step = 0; step < e.rows; ++step) {
        int best = -1, fewest = 0;
        for (int r = e.rows - 1; r >= 0; --r) {
            if (rowDone[size_t(r)]) continue;
            int fresh = 0;
            for (int k = 0; k < e.named; ++k)
                fresh += e.held[size_t(r)][size_t(k)] > 0 && !cubeDone[size_t(k)];
            if (best < 0 || fresh < fewest) {
                best = r;
                fewest = fresh;
            }
        }
        rowDone[size_t(best)] = true;
        add(best);
    }
    // Cubes no row holds (those of a partly entered row only).
    for (int k = 0; k < e.named; ++k)
        if (!cubeDone[size_t(k)]) {
            Turn turn;
            turn.cube = k;
            turns_.push_back(std::move(turn));
        }
    for (Turn& turn : turns_) {
        if (turn.cube < 0) continue;
        std::array<Bytes, maxPositions> at{};
        for (int f = 0; f < e.free; ++f)
            at[size_t(f)] = byRow(e.hitsAt[size_t(f)][size_t(turn.cube)]);
        turn.hitsOf.assign(size_t(all_) + 1, Bytes{});
        for (unsigned m = 1; m <= all_; ++m)
            turn.hitsOf[m] = turn.hitsOf[m & (m - 1)] + at[size_t(std::countr_zero(m))];
    }
}

bool ByCubes::needsBounded(int j, const Bytes& need, int used) const {
    const Setup& e = *setup_;
    const size_t t = size_t(j);
    // The turns j.. give each row at least their decided copies' share and
    // at most their cap's; beyond the decided copies, each free position
    // left gives a row at most one, and a set of rows without a common cube
    // at most one in all.
    if (!least_[t].atMost(need) || !need.atMost(most_[t])) return false;
    const int left = e.free - used;
    const Bytes beyond = need - least_[t];
    const std::uint64_t l = std::uint64_t(left) * 0x0101010101010101ull;
    if (!beyond.atMost(Bytes{{l, l}})) return false;
    for (const Bytes& set : e.apart)
        if (Setup::sumOver(beyond, set) > left) return false;
    return true;
}

bool ByCubes::hitsBounded(int j, const Bytes& need, const Bytes& hits, unsigned taken) const {
    const Setup& e = *setup_;
    const size_t t = size_t(j);
    // Every free position left is taken by a later turn or by a cube no
    // clue names, and every hit still needed has a place.
    if (e.otherCubes.empty() && (all_ & ~taken & ~reach_[t]) != 0) return false;
    if (e.followed == 0) return true;
    // A hit is a cube in common too; the positions left give each row at
    // most its places to hit, and all rows together at most their room.
    if (!hits.atMost(need)) return false;
    const std::uint64_t open = std::uint64_t(~taken & 0xffu) * 0x0101010101010101ull;
    if (!hits.atMost((hitPlaces_[t] & Bytes{{open, open}}).bitCounts())) return false;
    return Setup::sumOver(hits, Bytes{{~0ull, ~0ull}}) <= hitRoom_[t][taken];
}

bool ByCubes::reachable(int j, const Bytes& need, int used) const {
    const Setup& e = *setup_;
    if (j == int(turns_.size())) {
        if (!(need == Bytes{})) return false;
        const std::uint64_t others = e.otherCubes.size();
        return e.free == used ||
               (others > 0 && (!e.once || others >= std::uint64_t(e.free - used)));
    }
    if (!needsBounded(j, need, used)) return false;
    const Key key = {nibbles(need), std::uint64_t(used) | std::uint64_t(j) << 8, 0};
    if (const std::uint64_t* v = reachable_.find(key)) return *v != 0;
    const Turn& turn = turns_[size_t(j)];
    bool found = false;
    if (turn.cube >= 0) {
        const int k = turn.cube;
        const int d = e.decidedCopies[size_t(k)];
        const int cap = e.cap[size_t(k)];
        const int room = e.once && d > 0 ? 0 : smallSets().size[e.placesOf[size_t(k)] & all_];
        const int most = std::min(e.once ? std::min(1, room) : room, e.free - used);
        for (int n = 0; n <= most && !found; ++n) {
            const Bytes& c = e.common[size_t(k)][size_t(std::min(d + n, cap))];
            if (!c.atMost(need)) break;
            found = reachable(j + 1, need - c, used + n);
        }
    } else {
        // n positions given c cubes of the group, each one in common.
        const int most = std::min(need.get(turn.row), int(turn.members.size()));
        found = reachable(j + 1, need, used);
        for (int n = 1; n <= e.free - used && !found; ++n)
            for (int c = e.once ? n : 1; c <= std::min(n, most) && !found; ++c) {
                Bytes after = need;
                after.add(turn.row, -c);
                found = reachable(j + 1, after, used + n);
            }
    }
    reachable_.insert(key, found ? 1 : 0);
    return found;
}

void ByCubes::count(const Setup& setup) {
    setup_ = &setup;
    const Setup& e = setup;
    all_ = (1u << e.free) - 1;
    for (int r = 0; r < e.rows; ++r)
        if (e.followedAs[size_t(r)] >= 0) rowOf_[size_t(e.followedAs[size_t(r)])] = r;
    chooseTurns();

    const size_t turns = turns_.size();
    least_.assign(turns + 1, Bytes{});
    most_.assign(turns + 1, Bytes{});
    hitPlaces_.assign(turns + 1, Bytes{});
    reach_.assign(turns + 1, 0);
    for (size_t j = turns; j-- > 0;) {
        least_[j] = least_[j + 1];
        most_[j] = most_[j + 1];
        hitPlaces_[j] = hitPlaces_[j + 1];
        reach_[j] = reach_[j + 1];
        const Turn& turn = turns_[j];
        if (turn.cube < 0) {
            for (int k : turn.members) {
                most_[j] = most_[j] + e.common[size_t(k)][1];
                hitPlaces_[j] = hitPlaces_[j] + byRow(e.homes[size_t(k)]);
            }
            reach_[j] |= all_;
            continue;
        }
        const int k = turn.cube;
        const int d = e.decidedCopies[size_t(k)];
        least_[j] = least_[j] + e.common[size_t(k)][size_t(std::min(d, e.cap[size_t(k)]))];
        most_[j] = most_[j] + e.common[size_t(k)][size_t(e.cap[size_t(k)])];
        if (!(e.once && d > 0)) {
            hitPlaces_[j] = hitPlaces_[j] + byRow(e.homes[size_t(k)]);
            reach_[j] |= e.placesOf[size_t(k)];
        }
    }
    hitRoom_.assign(turns + 1, {});
    std::array<int, maxPositions> hitRows{};
    for (size_t j = turns; j-- > 0;) {
        const Turn& turn = turns_[j];
        for (int f = 0; f < e.free; ++f) {
            int rows = 0;
            if (turn.cube < 0)
                rows = turn.hitting && (turn.homes >> f & 1);
            else if (!(e.once && e.decidedCopies[size_t(turn.cube)] > 0))
                rows = Setup::sumOver(turn.hitsOf[1u << f], Bytes{{~0ull, ~0ull}});
            hitRows[size_t(f)] = std::max(hitRows[size_t(f)], rows);
        }
        for (unsigned m = all_; m-- > 0;) {
            const int f = std::countr_one(m);
            hitRoom_[j][m] = std::uint8_t(hitRoom_[j][m | 1u << f] + hitRows[size_t(f)]);
        }
    }
    // Positions alike for the turns j..: the same cubes allowed there and
    // the same hits given, or for a group both homes or neither. Going back
    // from the last turn, each turn can only part positions alike so far.
    alikeOf_.assign(turns + 1, -1);
    std::array<int, maxPositions> kind{}; // the first position of each one's kind
    for (int f = 0; f < e.free; ++f) kind[size_t(f)] = 0;
    for (size_t j = turns + 1; j-- > 0;) {
        if (j < turns) {
            const Turn& turn = turns_[j];
            auto same = [&](int f, int g) {
                if (turn.cube < 0) return (turn.homes >> f & 1) == (turn.homes >> g & 1);
                const int k = turn.cube;
                return (e.placesOf[size_t(k)] >> f & 1) == (e.placesOf[size_t(k)] >> g & 1) &&
                       e.hitsAt[size_t(f)][size_t(k)] == e.hitsAt[size_t(g)][size_t(k)];
            };
            std::array<int, maxPositions> parted{};
            for (int f = 0; f < e.free; ++f) {
                parted[size_t(f)] = f;
                for (int g = 0; g < f; ++g)
                    if (kind[size_t(g)] == kind[size_t(f)] && parted[size_t(g)] == g &&
                        same(f, g)) {
                        parted[size_t(f)] = g;
                        break;
                    }
            }
            if (parted == kind) {
                alikeOf_[j] = alikeOf_[j + 1];
                continue;
            }
            kind = parted;
        }
        bool alone = true;
        for (int f = 0; f < e.free; ++f) alone &= kind[size_t(f)] == f;
        if (alone) continue;
        // The same number taken of each kind, the first ones of the kind.
        std::array<unsigned, maxPositions> ofKind{};
        for (int f = 0; f < e.free; ++f) ofKind[size_t(kind[size_t(f)])] |= 1u << f;
        std::array<std::uint8_t, 256>& table = alikeTables_.emplace_back();
        for (unsigned m = 0; m <= all_; ++m) {
            unsigned canonical = 0;
            for (int f = 0; f < e.free; ++f) {
                if (kind[size_t(f)] != f) continue;
                unsigned members = ofKind[size_t(f)];
                for (int taken = std::popcount(m & members); taken > 0; --taken) {
                    canonical |= members & (~members + 1);
                    members &= members - 1;
                }
            }
            table[m] = std::uint8_t(canonical);
        }
        alikeOf_[j] = int(alikeTables_.size()) - 1;
    }
    const std::uint64_t others = e.otherCubes.size();
    othersWays_[0] = 1;
    for (int m = 1; m <= e.free; ++m)
        othersWays_[size_t(m)] =
            othersWays_[size_t(m) - 1] *
            (e.once ? (others >= std::uint64_t(m) ? others - std::uint64_t(m - 1) : 0) : others);

    root_.need = e.totals;
    root_.hits = byRow(e.hitsToFind);
    if (!hitsBounded(0, root_.need, root_.hits, 0) || !reachable(0, root_.need, 0)) return;
    total_ = value(0, root_);
}

template <typename Visit>
void ByCubes::expand(int j, const State& s, Visit&& visit) const {
    const Setup& e = *setup_;
    const SmallSets& sets = smallSets();
    const Turn& turn = turns_[size_t(j)];
    const int used = sets.size[s.taken];
    State child;
    Move move;
    if (turn.cube < 0) {
        // A group: n positions given c of its cubes, h of them at home.
        const unsigned open = all_ & ~s.taken;
        const int g = int(turn.members.size());
        const int most = std::min(s.need.get(turn.row), g);
        const int hitsLeft = turn.hitting ? s.hits.get(turn.row) : 0;
        child = s;
        move = {};
        if (hitsBounded(j + 1, child.need, child.hits, child.taken) &&
            reachable(j + 1, child.need, used))
            visit(child, move);
        for (int n = 1; n <= sets.size[open]; ++n)
            for (int c = e.once ? n : 1; c <= std::min(n, most); ++c) {
                child.need = s.need;
                child.need.add(turn.row, -c);
                if (!reachable(j + 1, child.need, used + n)) continue;
                for (int i = sets.first[open][size_t(n)]; i < sets.first[open][size_t(n) + 1];
                     ++i) {
                    const unsigned m = sets.subsets[size_t(i)];
                    const int a = sets.size[m & turn.homes];
                    child.taken = s.taken | m;
                    for (int h = 0; h <= std::min({a, c, hitsLeft}); ++h) {
                        const std::uint32_t ways = turn.ways->get(a, n - a, c, h);
                        if (ways == 0) continue;
                        child.hits = s.hits;
                        if (h > 0) child.hits.add(turn.row, -h);
                        if (!hitsBounded(j + 1, child.need, child.hits, child.taken)) continue;
                        move = {m, ways, c, h};
                        visit(child, move);
                    }
                }
            }
        return;
    }
    const int k = turn.cube;
    const int d = e.decidedCopies[size_t(k)];
    const int cap = e.cap[size_t(k)];
    const auto& common = e.common[size_t(k)];
    const unsigned open = e.once && d > 0 ? 0 : e.placesOf[size_t(k)] & ~s.taken & all_;
    const int most = e.once ? std::min(1, int(sets.size[open])) : int(sets.size[open]);
    for (int n = 0; n <= most; ++n) {
        // The copies settle the cubes in common, the positions the hits.
        const Bytes& c = common[size_t(std::min(d + n, cap))];
        if (!c.atMost(s.need)) break;
        child.need = s.need - c;
        if (!reachable(j + 1, child.need, used + n)) continue;
        for (int i = sets.first[open][size_t(n)]; i < sets.first[open][size_t(n) + 1]; ++i) {
            const unsigned m = sets.subsets[size_t(i)];
            const Bytes& h = turn.hitsOf[m];
            if (!h.atMost(s.hits)) continue;
            child.hits = s.hits - h;
            child.taken = s.taken | m;
            move.positions = m;
            if (hitsBounded(j + 1, child.need, child.hits, child.taken)) visit(child, move);
        }
    }
}

std::uint64_t ByCubes::ending(const State& s) const {
    if (!(s.need == Bytes{}) || !(s.hits == Bytes{})) return 0;
    return othersWays_[size_t(setup_->free - smallSets().size[s.taken])];
}

std::uint64_t ByCubes::value(int j, const State& s) {
    if (j == int(turns_.size())) return ending(s);
    const Key key = keyOf(j, s);
    if (const std::uint64_t* v = memo_.find(key)) return *v;
    std::uint64_t sum = 0;
    expand(j, s,
           [&](const State& child, const Move& move) { sum += move.ways * value(j + 1, child); });
    memo_.insert(key, sum);
    return sum;
}

std::uint64_t ByCubes::known(int j, const State& s) const {
    if (j == int(turns_.size())) return ending(s);
    const std::uint64_t* v = memo_.find(keyOf(j, s));
    return v ? *v : 0;
}

ByCubes::GroupFill::GroupFill(const Setup& setup, const Turn& turn_, const Move& move_)
    : e(setup), turn(turn_), move(move_), g(int(turn_.members.size())),
      ways(g, setup.once, move_.used, smallSets().size[move_.positions & ~turn_.homes]) {
    for (int f = 0; f < e.free; ++f)
        if (move.positions >> f & 1) (turn.homes >> f & 1 ? homes : others).push_back(f);
    fill.fill(-1);
}

std::uint64_t ByCubes::GroupFill::homeWays(size_t at, unsigned used) const {
    int left = 0, ownUsed = 0;
    for (size_t i = at + 1; i < homes.size(); ++i)
        if (fill[size_t(homes[i])] < 0) {
            ++left;
            ownUsed += used >> turn.ownerAt[size_t(homes[i])] & 1;
        }
    return ways.homes(left, ownUsed, std::popcount(used));
}

std::array<int, maxPositions> ByCubes::GroupFill::cubes() const {
    std::array<int, maxPositions> cubes{};
    for (int f = 0; f < e.free; ++f)
        if (fill[size_t(f)] >= 0)
            cubes[size_t(f)] = e.namedCube[size_t(turn.members[size_t(fill[size_t(f)])])];
    return cubes;
}

bool ByCubes::GroupFill::forEach(
    const std::function<bool(const std::array<int, maxPositions>&)>& visit) {
    // The homes that hit, then the other homes one by one, then the other
    // positions; `used` holds the members used (bit per member).
    std::function<bool(size_t, unsigned)> rest = [&](size_t at, unsigned used) -> bool {
        const int u = std::popcount(used);
        if (at < homes.size()) {
            const int f = homes[at];
            if (fill[size_t(f)] >= 0) return rest(at + 1, used);
            for (int x = 0; x < g; ++x) {
                if (x == turn.ownerAt[size_t(f)] || (e.once && (used >> x & 1))) continue;
                const unsigned next = used | 1u << x;
                if (homeWays(at, next) == 0) continue;
                fill[size_t(f)] = x;
                const bool go = rest(at + 1, next);
                fill[size_t(f)] = -1;
                if (!go) return false;
            }
            return true;
        }
        const size_t o = at - homes.size();
        if (o == others.size()) {
            if (u != move.used) return true;
            return visit(cubes());
        }
        const int f = others[o];
        for (int x = 0; x < g; ++x) {
            if (e.once && (used >> x & 1)) continue;
            const unsigned next = used | 1u << x;
            const int m = int(others.size() - o) - 1;
            if (ways.others(m, std::popcount(next)) == 0) continue;
            fill[size_t(f)] = x;
            const bool go = rest(at + 1, next);
            fill[size_t(f)] = -1;
            if (!go) return false;
        }
        return true;
    };
    // Every choice of the homes that hit.
    const int a = int(homes.size());
    for (unsigned hit = 0; hit < (1u << a); ++hit) {
        if (std::popcount(hit) != move.hits) continue;
        unsigned used = 0;
        for (int i = 0; i < a; ++i)
            if (hit >> i & 1) {
                const int x = turn.ownerAt[size_t(homes[size_t(i)])];
                fill[size_t(homes[size_t(i)])] = x;
                used |= 1u << x;
            }
        const bool go = rest(0, used);
        for (int i = 0; i < a; ++i) fill[size_t(homes[size_t(i)])] = -1;
        if (!go) return false;
    }
    return true;
}

std::array<int, maxPositions> ByCubes::GroupFill::draw(sys::RandomSource& random) {
    // The homes that hit: any `hits` of them, alike.
    unsigned used = 0;
    int toHit = move.hits;
    for (size_t i = 0; i < homes.size(); ++i)
        if (random.below(int(homes.size() - i)) < toHit) {
            --toHit;
            const int x = turn.ownerAt[size_t(homes[i])];
            fill[size_t(homes[i])] = x;
            used |= 1u << x;
        }
    // Then each position by the ways that follow from each cube.
    auto pick = [&](const std::array<std::uint64_t, maxPositions>& worth) {
        std::uint64_t sum = 0;
        for (int x = 0; x < g; ++x) sum += worth[size_t(x)];
        std::uint64_t at = drawBelow(random, sum);
        for (int x = 0; x < g; ++x) {
            if (at < worth[size_t(x)]) return x;
            at -= worth[size_t(x)];
        }
        return g - 1;
    };
    for (size_t i = 0; i < homes.size(); ++i) {
        const int f = homes[i];
        if (fill[size_t(f)] >= 0) continue;
        std::array<std::uint64_t, maxPositions> worth{};
        for (int x = 0; x < g; ++x) {
            if (x == turn.ownerAt[size_t(f)] || (e.once && (used >> x & 1))) continue;
            worth[size_t(x)] = homeWays(i, used | 1u << x);
        }
        const int x = pick(worth);
        fill[size_t(f)] = x;
        used |= 1u << x;
    }
    for (size_t o = 0; o < others.size(); ++o) {
        std::array<std::uint64_t, maxPositions> worth{};
        for (int x = 0; x < g; ++x) {
            if (e.once && (used >> x & 1)) continue;
            worth[size_t(x)] =
                ways.others(int(others.size() - o) - 1, std::popcount(used | 1u << x));
        }
        const int x = pick(worth);
        fill[size_t(others[o])] = x;
        used |= 1u << x;
    }
    return cubes();
}

CodeCubes ByCubes::draw(sys::RandomSource& random) const {
    const Setup& e = *setup_;
    CodeCubes code = e.decided;
    State s = root_;
    std::uint64_t pick = drawBelow(random, total_);
    for (int j = 0; j < int(turns_.size()); ++j) {
        const Turn& turn = turns_[size_t(j)];
        bool done = false;
        State next;
        Move chosen;
        expand(j, s, [&](const State& child, const Move& move) {
            if (done) return;
            const std::uint64_t v = known(j + 1, child);
            if (pick >= move.ways * v) {
                pick -= move.ways * v;
                return;
            }
            // Which of the move's ways is drawn afresh; the rest of the
            // pick stays uniform among the codes that follow.
            done = true;
            next = child;
            chosen = move;
            pick %= v;
        });
        if (turn.cube >= 0) {
            for (unsigned m = chosen.positions; m; m &= m - 1)
                code[size_t(e.freePositions[size_t(std::countr_zero(m))])] =
                    e.namedCube[size_t(turn.cube)];
        } else if (chosen.positions != 0) {
            const std::array<int, maxPositions> cubes = GroupFill(e, turn, chosen).draw(random);
            for (int f = 0; f < e.free; ++f)
                if (cubes[size_t(f)] != 0)
                    code[size_t(e.freePositions[size_t(f)])] = cubes[size_t(f)];
        }
        s = next;
    }
    // The positions left, each uniformly among the cubes no clue names that
    // may still go there.
    for (int f = 0; f < e.free; ++f) {
        if (s.taken >> f & 1) continue;
        int left = 0;
        for (int cube : e.otherCubes)
            left += !e.once || std::find(code.begin(), code.begin() + e.positions, cube) ==
                                   code.begin() + e.positions;
        code[size_t(e.freePositions[size_t(f)])] = e.otherCube(code, random.below(left));
    }
    return code;
}

void ByCubes::visitOthers(size_t at, const std::vector<int>& places, CodeCubes& code,
                          const std::function<bool(const CodeCubes&)>& visit, bool& go) const {
    if (!go) return;
    if (at == places.size()) {
        go = visit(code);
        return;
    }
    const size_t i = size_t(places[at]);
    for (int w = 0; go; ++w) {
        code[i] = 0;
        const int cube = setup_->otherCube(code, w);
        if (cube == 0) break;
        code[i] = cube;
        visitOthers(at + 1, places, code, visit, go);
    }
    code[i] = 0;
}

void ByCubes::visitAll(int j, const State& s, CodeCubes& code,
                       const std::function<bool(const CodeCubes&)>& visit, bool& go) const {
    const Setup& e = *setup_;
    if (!go) return;
    if (j == int(turns_.size())) {
        std::vector<int> places;
        for (int f = 0; f < e.free; ++f)
            if (!(s.taken >> f & 1)) places.push_back(e.freePositions[size_t(f)]);
        visitOthers(0, places, code, visit, go);
        return;
    }
    const Turn& turn = turns_[size_t(j)];
    expand(j, s, [&](const State& child, const Move& move) {
        if (!go || known(j + 1, child) == 0) return;
        auto place = [&](const std::array<int, maxPositions>& cubes) {
            for (int f = 0; f < e.free; ++f)
                if (move.positions >> f & 1)
                    code[size_t(e.freePositions[size_t(f)])] = cubes[size_t(f)];
            visitAll(j + 1, child, code, visit, go);
            for (int f = 0; f < e.free; ++f)
                if (move.positions >> f & 1) code[size_t(e.freePositions[size_t(f)])] = 0;
            return go;
        };
        if (turn.cube >= 0) {
            std::array<int, maxPositions> cubes{};
            cubes.fill(e.namedCube[size_t(turn.cube)]);
            place(cubes);
        } else if (move.positions == 0) {
            visitAll(j + 1, child, code, visit, go);
        } else {
            GroupFill(e, turn, move).forEach(place);
        }
    });
}

void ByCubes::forEach(const std::function<bool(const CodeCubes&)>& visit) const {
    CodeCubes code = setup_->decided;
    bool go = true;
    visitAll(0, root_, code, visit, go);
}

} // namespace

struct PossibleCodes::Engine {
    Setup setup;
    std::optional<ByCubes> byCubes;
    std::optional<ByContents> byContents;
    Engine(const GameConfig& config, std::span<const Clue> clues, const CodeCubes& fixed)
        : setup(config, clues, fixed) {}
};

PossibleCodes::PossibleCodes(const GameConfig& config, std::span<const Clue> clues,
                             const CodeCubes& fixed, CountingMethod method)
    : engine_(std::make_unique<Engine>(config, clues, fixed)) {
    Engine& e = *engine_;
    if (e.setup.impossible) return;
    if (method == CountingMethod::ByContents) {
        e.byContents.emplace();
        e.byContents->count(e.setup);
        count_ = e.byContents->total();
        return;
    }
    e.byCubes.emplace();
    e.byCubes->count(e.setup);
    count_ = e.byCubes->total();
}

PossibleCodes::~PossibleCodes() = default;
PossibleCodes::PossibleCodes(PossibleCodes&&) noexcept = default;
PossibleCodes& PossibleCodes::operator=(PossibleCodes&&) noexcept = default;

std::size_t PossibleCodes::states() const {
    if (engine_->byCubes) return engine_->byCubes->states();
    if (engine_->byContents) return engine_->byContents->states();
    return 0;
}

CodeCubes PossibleCodes::draw(sys::RandomSource& random) const {
    assert(count_ > 0);
    return engine_->byCubes ? engine_->byCubes->draw(random) : engine_->byContents->draw(random);
}

void PossibleCodes::forEach(const std::function<bool(const CodeCubes&)>& visit) const {
    if (count_ == 0) return;
    if (engine_->byCubes)
        engine_->byCubes->forEach(visit);
    else
        engine_->byContents->forEach(visit);
}

} // namespace coach
