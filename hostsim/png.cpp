/*
 * Converts between a Canvas and RGB PNG files through libpng, packing each pixel into three bytes
 * for writing and rebuilding it after reading. Without VESK_HAVE_PNG a second set of functions
 * with the same signatures is compiled, so callers need no conditions of their own. Failures go
 * through fail, which fills in the caller's error text if there is one and supplies the false to
 * return.
 */
#include "hostsim/png.h"

#include <cstdint>
#include <vector>

#if VESK_HAVE_PNG
#include <png.h>
#endif

namespace hostsim {
namespace {

bool fail(std::string *error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

}  // namespace

#if VESK_HAVE_PNG

bool pngSupported() { return true; }

// libpng's simplified API: no setjmp in our code, and errors come back as text.
bool writePng(const Canvas &canvas, const std::string &path, std::string *error) {
    if (canvas.width() == 0 || canvas.height() == 0)
        return fail(error, "cannot write " + path + ": the image is empty (" +
                               std::to_string(canvas.width()) + " x " +
                               std::to_string(canvas.height()) + ")");
    std::vector<std::uint8_t> bytes;
    bytes.reserve(canvas.pixels().size() * 3);
    for (Rgb p : canvas.pixels()) {
        // Red is in bits 16 to 23, green in 8 to 15 and blue in 0 to 7; the casts drop the higher
        // bits, so 0x112233 becomes 0x11, 0x22, 0x33.
        bytes.push_back(static_cast<std::uint8_t>(p >> 16));
        bytes.push_back(static_cast<std::uint8_t>(p >> 8));
        bytes.push_back(static_cast<std::uint8_t>(p));
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(canvas.width());
    image.height = static_cast<png_uint_32>(canvas.height());
    image.format = PNG_FORMAT_RGB;
    // The first 0 says that the samples are already 8-bit, the second that rows follow each other
    // without padding.
    if (!png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), 0, nullptr))
        return fail(error, "cannot write " + path + ": " + image.message);
    return true;
}

bool readPng(const std::string &path, Canvas &canvas, std::string *error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return fail(error, "cannot read " + path + ": " + image.message);
    // Set after the header is read, which fills in the file's own format, and before
    // PNG_IMAGE_SIZE, which depends on it: 4 x 2 pixels in RGB need 24 bytes.
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> bytes(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) {
        // Does nothing if libpng has already released its data.
        png_image_free(&image);
        return fail(error, "cannot read " + path + ": " + image.message);
    }
    // Filled apart from the caller's canvas, which therefore keeps its content when reading fails.
    Canvas out(static_cast<int>(image.width), static_cast<int>(image.height));
    const std::uint8_t *p = bytes.data();
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x, p += 3)
            out.pixel(static_cast<Rgb>(p[0]) << 16 | static_cast<Rgb>(p[1]) << 8 | p[2], x, y);
    canvas = std::move(out);
    return true;
}

#else

bool pngSupported() { return false; }

bool writePng(const Canvas &, const std::string &path, std::string *error) {
    return fail(error, "cannot write " + path + ": this build has no PNG support (libpng was not found)");
}

bool readPng(const std::string &path, Canvas &, std::string *error) {
    return fail(error, "cannot read " + path + ": this build has no PNG support (libpng was not found)");
}

#endif

}  // namespace hostsim
