/*
 * Writes a canvas as a PNG file with the project's own compressor, and reads PNG files back
 * through libpng where the build has it. Writing builds the whole file in memory, rows first, then
 * the signature and three chunks, and opens the output only when that is complete. Failures go
 * through fail, which stores the message if the caller wants one.
 */
#include "hostsim/pixels/png.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "hostsim/pixels/deflate.h"

#if VESK_HAVE_PNG
#include <png.h>
#endif

namespace hostsim {
namespace {

// Always answers false, so that a caller can report and return in one statement.
bool fail(std::string *error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

void putWord(std::vector<std::uint8_t> &out, std::uint32_t v) {  // big-endian, as PNG wants
    // The top byte goes first: 640 (0x280) becomes 00 00 02 80.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

}  // namespace

// Written by our own encoder (hostsim/pixels/deflate.h) in every build, so that a canvas makes
// the same file everywhere: 8-bit RGB, no filter, one IDAT chunk.
bool writePng(const Canvas &canvas, const std::string &path, std::string *error) {
    if (canvas.width() == 0 || canvas.height() == 0)
        return fail(error, "cannot write " + path + ": the image is empty (" +
                               std::to_string(canvas.width()) + " x " +
                               std::to_string(canvas.height()) + ")");
    std::vector<std::uint8_t> rows;
    // Three bytes for each pixel, plus one filter byte for each row.
    rows.reserve(canvas.pixels().size() * 3 + static_cast<size_t>(canvas.height()));
    for (int y = 0; y < canvas.height(); ++y) {
        rows.push_back(0);  // filter type None
        for (int x = 0; x < canvas.width(); ++x) {
            Rgb p = canvas.at(x, y);
            rows.push_back(static_cast<std::uint8_t>(p >> 16));
            rows.push_back(static_cast<std::uint8_t>(p >> 8));
            rows.push_back(static_cast<std::uint8_t>(p));
        }
    }
    std::vector<std::uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The length field counts the data alone, but the checksum covers the type and the data. That
    // is why start is taken after the length has been written.
    auto chunk = [&file](const char *type, const std::vector<std::uint8_t> &data) {
        putWord(file, static_cast<std::uint32_t>(data.size()));
        size_t start = file.size();
        file.insert(file.end(), type, type + 4);
        file.insert(file.end(), data.begin(), data.end());
        putWord(file, crc32(file.data() + start, file.size() - start));
    };
    std::vector<std::uint8_t> header;
    putWord(header, static_cast<std::uint32_t>(canvas.width()));
    putWord(header, static_cast<std::uint32_t>(canvas.height()));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter choice, no interlace
    chunk("IHDR", header);
    chunk("IDAT", zlibCompress(rows));
    chunk("IEND", {});
    std::FILE *out = std::fopen(path.c_str(), "wb");
    if (!out) return fail(error, "cannot write " + path + ": " + std::strerror(errno));
    bool ok = std::fwrite(file.data(), 1, file.size(), out) == file.size();
    // Closing flushes what is still buffered, so a full disk may show only here. fclose stands
    // before the && so that the file is closed even after a short write.
    ok = std::fclose(out) == 0 && ok;
    if (!ok) return fail(error, "cannot write " + path + ": " + std::strerror(errno));
    return true;
}

#if VESK_HAVE_PNG

bool pngReadable() { return true; }

bool readPng(const std::string &path, Canvas &canvas, std::string *error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return fail(error, "cannot read " + path + ": " + image.message);
    // Must be set before PNG_IMAGE_SIZE, which works out the buffer size from the format.
    image.format = PNG_FORMAT_RGB;
    // The vector starts zero-filled, and this is the black that alpha is composited on: given no
    // background colour, libpng composites onto what the buffer already holds.
    std::vector<std::uint8_t> bytes(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) {
        png_image_free(&image);
        return fail(error, "cannot read " + path + ": " + image.message);
    }
    // Filled separately and moved at the end, so a failed read leaves the caller's canvas as it
    // was. The row stride of 0 above means rows without padding, so p can run straight through
    // them.
    Canvas out(static_cast<int>(image.width), static_cast<int>(image.height));
    const std::uint8_t *p = bytes.data();
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x, p += 3)
            out.pixel(static_cast<Rgb>(p[0]) << 16 | static_cast<Rgb>(p[1]) << 8 | p[2], x, y);
    canvas = std::move(out);
    return true;
}

#else

bool pngReadable() { return false; }

bool readPng(const std::string &path, Canvas &, std::string *error) {
    return fail(error, "cannot read " + path + ": this build reads no PNG files (libpng was not found)");
}

#endif

}  // namespace hostsim
