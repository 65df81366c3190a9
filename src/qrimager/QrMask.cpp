#include "QrMask.h"

#include <array>
#include <climits>
#include <cstdlib>

namespace QrMask {

namespace {

constexpr int RunPenalty = 3;      // a run of five of one colour, +1 for each module more
constexpr int BlockPenalty = 3;    // a 2 x 2 block of one colour
constexpr int FinderPenalty = 40;  // dark-light-dark-dark-dark-light-dark 1:1:3:1:1 with light beside
constexpr int BalancePenalty = 10; // each 5 % that dark modules are away from 45..55 %
constexpr int MaxWords = 3;        // 177 modules, the largest code, in 64-bit words

int sizeOf(int version)
{
    return version * 4 + 17;
}

// Column (and row) positions of the alignment patterns' centres.
std::vector<int> alignmentPositions(int version)
{
    if (version == 1)
        return {};
    const int count = version / 7 + 2;
    const int step = version == 32 ? 26 : (version * 4 + count * 2 + 1) / (count * 2 - 2) * 2;
    std::vector<int> positions(static_cast<size_t>(count));
    positions[0] = 6;
    for (int i = count - 1, position = sizeOf(version) - 7; i >= 1; --i, position -= step)
        positions[size_t(i)] = position;
    return positions;
}

// The 15 format bits for the code's error-correction level and a mask: five
// data bits, a BCH(15,5) remainder, and the fixed XOR pattern.
int formatBits(Ecc ecc, int mask)
{
    int level = 0;
    switch (ecc) {
    case Ecc::Low: level = 1; break;
    case Ecc::Medium: level = 0; break;
    case Ecc::Quartile: level = 3; break;
    case Ecc::High: level = 2; break;
    }
    const int data = level << 3 | mask;
    int remainder = data;
    for (int i = 0; i < 10; ++i)
        remainder = (remainder << 1) ^ ((remainder >> 9) * 0x537);
    return (data << 10 | remainder) ^ 0x5412;
}

// Calls set(x, y, bit) for every module of both copies of the format
// information with the number of the format bit it shows (the dark module
// beside the second copy never changes).
template<typename Set>
void forEachFormatModule(int size, Set set)
{
    for (int i = 0; i <= 5; ++i)
        set(8, i, i);
    set(8, 7, 6);
    set(8, 8, 7);
    set(7, 8, 8);
    for (int i = 9; i < 15; ++i)
        set(14 - i, 8, i);
    for (int i = 0; i < 8; ++i)
        set(size - 1 - i, 8, i);
    for (int i = 8; i < 15; ++i)
        set(8, size - 15 + i, i);
}

// One row or column of modules as bits (bit i = module i, 1 dark).
struct Line {
    std::array<std::uint64_t, MaxWords> w{};

    bool get(int i) const { return (w[size_t(i / 64)] >> (i % 64)) & 1; }
    void put(int i, bool dark)
    {
        const std::uint64_t bit = std::uint64_t(1) << (i % 64);
        w[size_t(i / 64)] = dark ? w[size_t(i / 64)] | bit : w[size_t(i / 64)] & ~bit;
    }
    Line operator^(const Line &o) const
    {
        Line r;
        for (size_t i = 0; i < MaxWords; ++i)
            r.w[i] = w[i] ^ o.w[i];
        return r;
    }
    // Bit i = module i + 1.
    Line next() const
    {
        Line r;
        for (size_t i = 0; i < MaxWords; ++i)
            r.w[i] = (w[i] >> 1) | (i + 1 < MaxWords ? w[i + 1] << 63 : 0);
        return r;
    }
};

// The first n bits set.
Line firstBits(int n)
{
    Line r;
    for (int i = 0; i < MaxWords; ++i) {
        const int bits = n - 64 * i;
        r.w[size_t(i)] = bits >= 64 ? ~std::uint64_t(0) : bits <= 0 ? 0 : (std::uint64_t(1) << bits) - 1;
    }
    return r;
}

int popcount(const Line &l)
{
    int n = 0;
    for (std::uint64_t w : l.w)
        n += __builtin_popcountll(w);
    return n;
}

// Run-length bookkeeping along one line: the lengths of the last seven runs
// (run(0) the newest), with the light border outside the code counted into
// the first and last run.
struct Runs {
    int size;
    std::array<int, 8> ring{};
    unsigned newest = 0;

    int run(unsigned age) const { return ring[(newest - age) & 7]; }

    void add(int length)
    {
        if (run(0) == 0)
            length += size; // the light border before the first run
        ++newest;
        ring[newest & 7] = length;
    }

    // Finder-like patterns ending at the newest light run: 1:1:3:1:1 with
    // light of four times the unit on one side (and at least the unit on the
    // other).
    int patterns() const
    {
        const int n = run(1);
        const bool core = n > 0 && run(2) == n && run(3) == n * 3 && run(4) == n && run(5) == n;
        return (core && run(0) >= n * 4 && run(6) >= n ? 1 : 0) + (core && run(6) >= n * 4 && run(0) >= n ? 1 : 0);
    }
};

// Runs of five or more and finder-like patterns along one line. The line is
// read as light before its first module; a run ends where the colour changes
// (a set bit of changes: module i differs from module i + 1).
long linePenalty(const Line &line, const Line &changesMask, int size)
{
    long result = 0;
    Runs runs{size};
    bool dark = false;
    int length = 0;
    auto endRun = [&](int runLength, bool runDark) {
        if (runLength >= 5)
            result += RunPenalty + (runLength - 5);
        if (runDark == dark) { // only a light first run: it continues the border
            length += runLength;
            return;
        }
        runs.add(length);
        if (!dark)
            result += runs.patterns() * FinderPenalty;
        dark = runDark;
        length = runLength;
    };
    const Line changes = Line{line ^ line.next()};
    int start = 0;
    bool colour = line.get(0);
    for (size_t word = 0; word < MaxWords; ++word) {
        std::uint64_t bits = changes.w[word] & changesMask.w[word];
        while (bits) {
            const int end = int(word) * 64 + __builtin_ctzll(bits) + 1;
            endRun(end - start, colour);
            start = end;
            colour = !colour;
            bits &= bits - 1;
        }
    }
    endRun(size - start, colour);
    // The light border after the last module closes the line.
    if (dark) {
        runs.add(length);
        length = 0;
    }
    runs.add(length + size);
    return result + runs.patterns() * FinderPenalty;
}

// The penalty score of a masked code given as its rows and its columns.
long penalty(const std::vector<Line> &rows, const std::vector<Line> &columns, int size)
{
    const Line changesMask = firstBits(size - 1);
    long result = 0;
    int dark = 0;
    for (int i = 0; i < size; ++i) {
        result += linePenalty(rows[size_t(i)], changesMask, size);
        result += linePenalty(columns[size_t(i)], changesMask, size);
        dark += popcount(rows[size_t(i)]);
    }
    // 2 x 2 blocks of one colour: each module equal to the one right of it,
    // in this row and the next, and to the one below it.
    for (int y = 0; y + 1 < size; ++y) {
        const Line &a = rows[size_t(y)];
        const Line &b = rows[size_t(y) + 1];
        const Line sameDown = a ^ b, sameRightA = a ^ a.next(), sameRightB = b ^ b.next();
        for (size_t i = 0; i < MaxWords; ++i)
            result += BlockPenalty
                      * __builtin_popcountll(~(sameDown.w[i] | sameRightA.w[i] | sameRightB.w[i]) & changesMask.w[i]);
    }
    const long total = long(size) * size;
    // The smallest k >= 0 with (45 - 5k) % <= dark share <= (55 + 5k) %.
    const long k = (std::labs(dark * 20L - total * 10) + total - 1) / total - 1;
    return result + k * BalancePenalty;
}

} // namespace

std::uint8_t invertingMasks(int x, int y)
{
    const int x2 = x % 2, x3 = x % 3, y2 = y % 2, y3 = y % 3;
    const int sum2 = (x2 + y2) % 2;      // (x + y) % 2
    const int product2 = x2 * y2;        // x * y % 2
    const int product3 = (x3 * y3) % 3;  // x * y % 3
    const bool inverts[8] = {
        sum2 == 0,
        y2 == 0,
        x3 == 0,
        (x3 + y3) % 3 == 0,
        (x / 3 + y / 2) % 2 == 0,
        product2 + product3 == 0,
        (product2 + product3) % 2 == 0,
        (sum2 + product3) % 2 == 0,
    };
    std::uint8_t masks = 0;
    for (int mask = 0; mask < 8; ++mask)
        masks = std::uint8_t(masks | (inverts[mask] ? 1 << mask : 0));
    return masks;
}

std::vector<std::uint8_t> functionModules(int version)
{
    const int size = sizeOf(version);
    std::vector<std::uint8_t> function(size_t(size) * size_t(size), 0);
    auto mark = [&](int x, int y) {
        if (x >= 0 && x < size && y >= 0 && y < size)
            function[size_t(y) * size_t(size) + size_t(x)] = 1;
    };
    auto square = [&](int cx, int cy, int radius) {
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx)
                mark(cx + dx, cy + dy);
    };
    for (int i = 0; i < size; ++i) { // timing patterns
        mark(6, i);
        mark(i, 6);
    }
    // Finder patterns with their separators (clipped at the edges).
    square(3, 3, 4);
    square(size - 4, 3, 4);
    square(3, size - 4, 4);
    const std::vector<int> positions = alignmentPositions(version);
    const size_t count = positions.size();
    for (size_t i = 0; i < count; ++i) {
        for (size_t j = 0; j < count; ++j) {
            const bool finderCorner = (i == 0 && j == 0) || (i == 0 && j == count - 1) || (i == count - 1 && j == 0);
            if (!finderCorner)
                square(positions[i], positions[j], 2);
        }
    }
    // Format information (and the dark module beside its second copy).
    forEachFormatModule(size, [&](int x, int y, int) { mark(x, y); });
    mark(8, size - 8);
    if (version >= 7) { // version information: two 6 x 3 blocks
        for (int i = 0; i < 18; ++i) {
            mark(size - 11 + i % 3, i / 3);
            mark(i / 3, size - 11 + i % 3);
        }
    }
    return function;
}

Code best(const Code &code, Ecc ecc)
{
    const int size = code.size;
    const size_t n = size_t(size);
    const std::vector<std::uint8_t> function = functionModules((size - 17) / 4);
    // Every mask repeats every 6 columns and 12 rows.
    std::uint8_t masksByPlace[12][6];
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 6; ++x)
            masksByPlace[y][x] = invertingMasks(x, y);
    std::vector<Line> plainRows(n), plainColumns(n);
    std::vector<std::array<Line, 8>> maskRows(n), maskColumns(n);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const unsigned masks = function[size_t(y) * n + size_t(x)] ? 0 : masksByPlace[y % 12][x % 6];
            const std::uint64_t dark = (code.dark[size_t(y) * n + size_t(x)] ? 1 : 0) ^ ((masks >> code.mask) & 1);
            plainRows[size_t(y)].w[size_t(x / 64)] |= dark << (x % 64);
            plainColumns[size_t(x)].w[size_t(y / 64)] |= dark << (y % 64);
            for (size_t mask = 0; mask < 8; ++mask) {
                const std::uint64_t inverted = (masks >> mask) & 1;
                maskRows[size_t(y)][mask].w[size_t(x / 64)] |= inverted << (x % 64);
                maskColumns[size_t(x)][mask].w[size_t(y / 64)] |= inverted << (y % 64);
            }
        }
    }
    std::vector<Line> rows(n), columns(n);
    auto applyMask = [&](int mask) {
        for (size_t i = 0; i < n; ++i) {
            rows[i] = plainRows[i] ^ maskRows[i][size_t(mask)];
            columns[i] = plainColumns[i] ^ maskColumns[i][size_t(mask)];
        }
        const int bits = formatBits(ecc, mask);
        forEachFormatModule(size, [&](int x, int y, int bit) {
            const bool dark = (bits >> bit) & 1;
            rows[size_t(y)].put(x, dark);
            columns[size_t(x)].put(y, dark);
        });
    };
    long lowest = LONG_MAX;
    int chosen = 0;
    for (int mask = 0; mask < 8; ++mask) {
        applyMask(mask);
        const long score = penalty(rows, columns, size);
        if (score < lowest) {
            lowest = score;
            chosen = mask;
        }
    }
    applyMask(chosen);
    Code result;
    result.size = size;
    result.mask = chosen;
    result.dark.resize(n * n);
    for (size_t y = 0; y < n; ++y)
        for (size_t x = 0; x < n; ++x)
            result.dark[y * n + x] = std::uint8_t(rows[y].get(int(x)));
    return result;
}

} // namespace QrMask
