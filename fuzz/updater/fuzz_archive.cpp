// Arbitrary bytes as the tar stream inside a package. The stream is fed in
// pieces whose sizes come from the input's first byte, so header and data
// boundaries fall anywhere; the scanner must never read out of bounds, and
// feeding the same bytes whole must give the same verdict and the same room.

#include "TarScanner.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const size_t piece = 1 + data[0] % 613;
    const char *bytes = reinterpret_cast<const char *>(data + 1);
    const size_t length = size - 1;

    TarScanner inPieces;
    for (size_t at = 0; at < length; at += piece) {
        const size_t n = at + piece <= length ? piece : length - at;
        if (!inPieces.feed(bytes + at, qint64(n)))
            break;
    }
    const bool piecesOk = inPieces.finish();

    TarScanner whole;
    whole.feed(bytes, qint64(length));
    const bool wholeOk = whole.finish();

    if (piecesOk != wholeOk || (piecesOk && inPieces.roomNeeded() != whole.roomNeeded())
        || (piecesOk && inPieces.memberCount() != whole.memberCount()))
        std::abort();
    if (piecesOk && whole.roomNeeded() < 0)
        std::abort();
    return 0;
}
