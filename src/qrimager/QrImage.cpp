#include "QrImage.h"

#include "MonoImageFile.h"
#include "QrMask.h"

#include <qrcodegen.h>

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace QrImage {

namespace {
constexpr int QuietZoneModules = 4;
constexpr std::int64_t MaxPixels = std::int64_t(1) << 28; // as much as QImage allocates
constexpr int MinPixelsPerModule = 2;

// Encodes the text as qrcodegen's text encoder does (one segment: numeric,
// alphanumeric or bytes, whichever holds it; a text with a zero byte, which
// the text encoder would stop at, is one byte segment of all its bytes),
// error correction HIGH, the version picked by the encoder. The mask is
// chosen by QrMask by the encoder's own rule, which takes a small part of
// the encoder's time for it: the encoder makes the code with mask 0 and
// QrMask gives the code with the mask the encoder would have picked. False
// when the text fits no code version.
bool encode(const std::string &text, QrMask::Code &code)
{
    std::vector<std::uint8_t> segmentData;
    qrcodegen_Segment segment{};
    size_t segments = 0;
    if (!text.empty()) {
        const bool plain = text.find('\0') == std::string::npos;
        const qrcodegen_Mode mode = plain && qrcodegen_isNumeric(text.c_str())        ? qrcodegen_Mode_NUMERIC
                                    : plain && qrcodegen_isAlphanumeric(text.c_str()) ? qrcodegen_Mode_ALPHANUMERIC
                                                                                       : qrcodegen_Mode_BYTE;
        const size_t bytes = qrcodegen_calcSegmentBufferSize(mode, text.size());
        if (bytes == SIZE_MAX || bytes > size_t(qrcodegen_BUFFER_LEN_MAX))
            return false;
        segmentData.resize(std::max<size_t>(bytes, 1));
        if (mode == qrcodegen_Mode_NUMERIC)
            segment = qrcodegen_makeNumeric(text.c_str(), segmentData.data());
        else if (mode == qrcodegen_Mode_ALPHANUMERIC)
            segment = qrcodegen_makeAlphanumeric(text.c_str(), segmentData.data());
        else
            segment = qrcodegen_makeBytes(reinterpret_cast<const std::uint8_t *>(text.data()), text.size(), segmentData.data());
        segments = 1;
    }
    std::vector<std::uint8_t> temporary(qrcodegen_BUFFER_LEN_MAX), encoded(qrcodegen_BUFFER_LEN_MAX);
    if (!qrcodegen_encodeSegmentsAdvanced(&segment, segments, qrcodegen_Ecc_HIGH, qrcodegen_VERSION_MIN, qrcodegen_VERSION_MAX,
                                          qrcodegen_Mask_0, true, temporary.data(), encoded.data()))
        return false;
    QrMask::Code withMaskZero;
    withMaskZero.size = qrcodegen_getSize(encoded.data());
    withMaskZero.dark.resize(size_t(withMaskZero.size) * size_t(withMaskZero.size));
    for (int y = 0; y < withMaskZero.size; ++y)
        for (int x = 0; x < withMaskZero.size; ++x)
            withMaskZero.dark[size_t(y) * size_t(withMaskZero.size) + size_t(x)] = qrcodegen_getModule(encoded.data(), x, y) ? 1 : 0;
    code = QrMask::best(withMaskZero, QrMask::Ecc::High);
    return true;
}

// Paints the code with its quiet zone: module i covers the pixels from
// i * size / n to (i + 1) * size / n, so the modules tile the whole image
// without gaps or blurred edges.
Pixels paint(const QrMask::Code &code, int size)
{
    const int modules = code.size + 2 * QuietZoneModules;
    // For every pixel column, the code module it shows (-1 in the quiet zone).
    std::vector<int> moduleOfPixel(static_cast<size_t>(size));
    for (int x = 0; x < size; ++x) {
        const int m = int(std::int64_t(x) * modules / size) - QuietZoneModules;
        moduleOfPixel[size_t(x)] = m >= 0 && m < code.size ? m : -1;
    }
    Pixels pixels;
    pixels.size = size;
    pixels.black.assign(size_t(size) * size_t(size), 0);
    for (int y = 0; y < size; ++y) {
        const int my = moduleOfPixel[size_t(y)];
        if (my < 0)
            continue;
        std::uint8_t *line = pixels.black.data() + size_t(y) * size_t(size);
        if (y > 0 && moduleOfPixel[size_t(y - 1)] == my) { // same module row as the line above
            std::copy(line - size, line, line);
            continue;
        }
        const std::uint8_t *codeRow = code.dark.data() + size_t(my) * size_t(code.size);
        for (int x = 0; x < size; ++x) {
            const int mx = moduleOfPixel[size_t(x)];
            line[x] = mx >= 0 ? codeRow[mx] : 0;
        }
    }
    return pixels;
}

// The program's own folder, from the link the kernel keeps to it.
std::string programFolder()
{
    std::vector<char> buffer(4096);
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length <= 0 || size_t(length) >= buffer.size())
        return ".";
    const std::string program(buffer.data(), size_t(length));
    const size_t slash = program.rfind('/');
    return slash == std::string::npos ? std::string(".") : program.substr(0, std::max<size_t>(slash, 1));
}

// The drawing module beside the program, which links Qt's GUI libraries
// (caption text, image formats from plugins); loaded at its first use.
struct GuiModule {
    void *handle = nullptr;
    std::string error;
    bool tried = false;

    void *symbol(const char *name)
    {
        if (!tried) {
            tried = true;
            const std::string file = programFolder() + "/libQrImagerGui.so";
            handle = dlopen(file.c_str(), RTLD_LAZY);
            if (!handle)
                error = "Cannot load library " + file + ": " + dlerror();
        }
        if (!handle)
            return nullptr;
        void *found = dlsym(handle, name);
        if (!found)
            error = std::string("Cannot resolve symbol \"") + name + "\": " + dlerror();
        return found;
    }
};

GuiModule &guiModule()
{
    static GuiModule module;
    return module;
}

bool saveThroughGuiModule(const Pixels &pixels, const std::string &file, const std::string &caption)
{
    GuiModule &module = guiModule();
    using SaveFunction = int (*)(const unsigned char *, int, const char *, const char *);
    const auto save = reinterpret_cast<SaveFunction>(module.symbol("qrimager_gui_save"));
    if (!save) {
        log("The drawing module for captions and image formats other than PNG and BMP could not be loaded: "
            + module.error);
        return false;
    }
    return save(pixels.black.data(), pixels.size, caption.c_str(), file.c_str()) != 0;
}

} // namespace

void log(const std::string &line)
{
    // A line ends at a zero byte, as a C string does.
    std::fprintf(stderr, "%s\n", line.c_str());
}

bool generateImage(const std::string &text, const std::string &file, int size, const std::string &caption)
{
    if (size <= 0)
        return false;
    QrMask::Code code;
    if (!encode(text, code)) {
        log("QR encoding failed: the text does not fit in any QR code version");
        return false;
    }
    const int modules = code.size + 2 * QuietZoneModules;
    if (size < MinPixelsPerModule * modules) {
        // A scanner cannot read modules narrower than two pixels.
        log("QR code of " + std::to_string(modules) + " modules (with its quiet zone) needs at least "
            + std::to_string(MinPixelsPerModule * modules) + " pixels, the image has " + std::to_string(size));
        return false;
    }
    if (std::int64_t(size) * size > MaxPixels)
        return false; // too large to hold
    const Pixels pixels = paint(code, size);
    if (caption.empty() && MonoImageFile::handles(file))
        return MonoImageFile::save(pixels, file);
    return saveThroughGuiModule(pixels, file, caption);
}

void finish()
{
    GuiModule &module = guiModule();
    if (!module.handle)
        return;
    using FinishFunction = void (*)();
    if (const auto end = reinterpret_cast<FinishFunction>(dlsym(module.handle, "qrimager_gui_finish")))
        end();
}

bool equalsIgnoringCase(const std::string &a, const std::string &b)
{
    return a.size() == b.size()
           && std::equal(a.cbegin(), a.cend(), b.cbegin(), [](char x, char y) {
                  return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
              });
}

std::string imageFileName(const std::string &textFileName)
{
    // One pass over the name as given: ".tx.txtt" loses only the ".txt" it holds.
    static const std::string txt = ".txt";
    std::string name;
    size_t i = 0;
    while (i < textFileName.size()) {
        if (equalsIgnoringCase(textFileName.substr(i, txt.size()), txt)) {
            i += txt.size();
        } else {
            name += textFileName[i];
            ++i;
        }
    }
    return name + ".bmp";
}

std::string suffix(const std::string &path)
{
    const size_t nameStart = path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1;
    const size_t dot = path.rfind('.');
    return dot == std::string::npos || dot < nameStart ? std::string() : path.substr(dot + 1);
}

} // namespace QrImage
