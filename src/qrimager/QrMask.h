#pragma once

#include <cstdint>
#include <vector>

// The data mask of a QR code, chosen as qrcodegen's encoder chooses it when
// left to pick (the lowest penalty score of the eight masks, the lower mask
// number on a tie), on rows and columns of bits. The encoder scores the masks
// module by module, which is most of its time; here the score takes a small
// part of that.
namespace QrMask {

// A code: size x size modules, row by row, 1 dark, and its mask.
struct Code {
    int size = 0;
    int mask = 0;
    std::vector<std::uint8_t> dark;
};

// Error-correction levels (the format information names the code's level).
enum class Ecc { Low, Medium, Quartile, High };

// The code the encoder makes for the data of code when it picks the mask
// itself; code is that data encoded with the fixed mask code.mask (same
// segments, error correction level ecc and version).
Code best(const Code &code, Ecc ecc);

// The modules of a code of this version (1..40) that are not data: finder,
// timing and alignment patterns, format and version information; size x size,
// row by row, 1 for a function module. No mask touches them.
std::vector<std::uint8_t> functionModules(int version);

// The masks that invert the data module at column x, row y: bit k for mask k.
std::uint8_t invertingMasks(int x, int y);

} // namespace QrMask
