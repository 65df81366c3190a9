// Arbitrary bytes as a board's hex file: the record check (on the file and
// on the bytes, which must agree), the records as PROGRAM_FLASH frames take
// them (line limits from the first byte), and VerifyFlash's image and CRC.
// Every write into the 5 MiB image, the record buffer and the line buffer
// is checked by AddressSanitizer. The file lies below the run's own root,
// which goes when the run ends.

#include "FuzzRoot.h"
#include "HexManager.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>
#include <cstdlib>

namespace {

QString g_filePath;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***argv)
{
    g_filePath = FuzzRoot::own(*argv, "hexfile") + QStringLiteral("/fuzz_hexfile.hex");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const int limits[] = {995, 254, 16, 2, 1000};
    const int limit = limits[data[0] % 5];
    const QByteArray text(reinterpret_cast<const char *>(data + 1), int(size - 1));
    {
        QFile f(g_filePath);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(text);
    }
    static HexManager_c hex;
    if (!hex.LoadHexFile(g_filePath))
        return 0;
    QString problemFile, problemText;
    const bool okFile = hex.CheckHexFile(&problemFile);
    const bool okText = HexManager_c::checkHexText(text, &problemText);
    if (okFile != okText)
        std::abort();
    quint8 record[1000 / 2 + 1];
    int records = 0;
    while (hex.GetNextHexRecord(record, limit) > 0 && records < 100000) {
        ++records;
        if (records % 7 == 0)
            hex.UngetHexRecord() && hex.GetNextHexRecord(record, limit);
    }
    quint32 start = 0, length = 0;
    quint16 crc = 0;
    hex.VerifyFlash(&start, &length, &crc);
    if (okFile && hex.recordsRead() == 0)
        std::abort(); // a good file has records
    return 0;
}
