/*
 * Compares a canvas with a reference PNG pixel by pixel and reports the outcome with a message.
 * The comparison first rules out the cases it must skip, then either rewrites the reference or
 * reads it and looks for differences. A failed comparison leaves image files in the output folder;
 * a match or an update removes those of an earlier run, so files found there belong to a reference
 * that has not passed since.
 */
#include "hostsim/testing/image_compare.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "hostsim/pixels/png.h"
#include "hostsim/core/sim_host.h"

namespace hostsim {
namespace {

namespace fs = std::filesystem;

constexpr Rgb kDiffers = 0xFF0000;
constexpr Rgb kOnlyInOne = 0x0000FF;
constexpr const char *kDefaultOutput = "image-output";

bool updating() {
    const char *v = std::getenv("VESK_UPDATE_IMAGES");
    // Just the exact value "1" switches updating on; "0", "true" or an empty value leaves the
    // references alone.
    return v && std::string(v) == "1";
}

fs::path outputFolder() {
    const char *v = std::getenv("VESK_IMAGE_OUTPUT");
    // A variable that is set but empty counts as unset. The path is made absolute so that the
    // message can be followed from another working directory.
    fs::path folder = v && *v ? fs::path(v) : fs::path(kDefaultOutput);
    std::error_code ec;
    return fs::absolute(folder, ec);
}

std::string hex(Rgb c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%06X", static_cast<unsigned>(c));
    return buf;
}

std::string size(const Canvas &c) {
    return std::to_string(c.width()) + " x " + std::to_string(c.height());
}

// Faded towards white, so that the differing pixels stand out with their context.
Rgb faded(Rgb c) {
    Rgb out = 0;
    // Each channel becomes 0xC0 plus a quarter of itself: 0x00 gives 0xC0, 0x80 gives 0xE0 and
    // 0xFF gives 0xFF. The sum stays within its byte, so channels do not spill into each other,
    // and a faded pixel cannot be mistaken for the pure red or blue markers.
    for (int shift : {16, 8, 0}) out |= (0xC0 + ((c >> shift & 0xFF) >> 2)) << shift;
    return out;
}

struct Artifacts {
    std::string actual, difference, problem;
};

// Writes what a reader needs to see the mismatch; problem says what could not be written.
Artifacts writeArtifacts(const Canvas &actual, const Canvas *expected, const fs::path &reference) {
    Artifacts a;
    fs::path folder = outputFolder();
    std::error_code ec;
    fs::create_directories(folder, ec);
    // The stem names both files: images/menu_button.png gives menu_button.actual.png and
    // menu_button.diff.png.
    std::string stem = reference.stem().string();
    a.actual = (folder / (stem + ".actual.png")).string();
    std::string error;
    if (!writePng(actual, a.actual, &error)) a.problem += " " + error + ".";
    // Without a reference there is nothing to compare with, and the difference path stays empty.
    if (expected) {
        a.difference = (folder / (stem + ".diff.png")).string();
        if (!writePng(differenceImage(*expected, actual), a.difference, &error)) a.problem += " " + error + ".";
    }
    return a;
}

void removeStaleArtifacts(const fs::path &reference) {
    fs::path folder = outputFolder();
    std::string stem = reference.stem().string();
    // The error code keeps a failed removal from throwing; a file that is not there is no error.
    std::error_code ec;
    fs::remove(folder / (stem + ".actual.png"), ec);
    fs::remove(folder / (stem + ".diff.png"), ec);
}

}  // namespace

Canvas differenceImage(const Canvas &expected, const Canvas &actual) {
    int w = std::max(expected.width(), actual.width());
    int h = std::max(expected.height(), actual.height());
    // Starts out all blue, and the loop repaints just the area both images cover. For 4 x 2
    // against 3 x 3 the result is 4 x 3: six pixels are compared and six stay blue, among them the
    // corner (3, 2) that lies in neither image.
    Canvas diff(w, h, kOnlyInOne);
    for (int y = 0; y < std::min(expected.height(), actual.height()); ++y)
        for (int x = 0; x < std::min(expected.width(), actual.width()); ++x) {
            Rgb e = expected.at(x, y), a = actual.at(x, y);
            diff.pixel(e == a ? faded(a) : kDiffers, x, y);
        }
    return diff;
}

ImageComparison compareImage(const Canvas &actual, const std::string &referencePath) {
    const std::string acceptHint = "; run with VESK_UPDATE_IMAGES=1 to accept the actual image";
    fs::path reference(referencePath);
    // Both skips come before the update branch, so a padded layout cannot overwrite a reference
    // even when updating is on.
    if (!pngReadable())
        return {ImageComparison::Skipped,
                "image comparison with " + referencePath + " skipped: this build reads no PNG files"};
    // Padding moves every control after the first: the references hold the layout without.
    if (const SimHost *host = SimHost::currentOrNull(); host && host->controlPadding() != 0)
        return {ImageComparison::Skipped,
                "image comparison with " + referencePath + " skipped: the references are drawn without control padding"};

    std::string error;
    if (updating()) {
        std::error_code ec;
        if (reference.has_parent_path()) fs::create_directories(reference.parent_path(), ec);
        // A failed write counts as a mismatch, so an update that did not happen fails the test.
        if (!writePng(actual, referencePath, &error)) return {ImageComparison::Mismatch, error};
        removeStaleArtifacts(reference);
        return {ImageComparison::Updated, "reference image " + referencePath + " written"};
    }

    Canvas expected;
    if (!fs::exists(reference)) {
        Artifacts a = writeArtifacts(actual, nullptr, reference);
        return {ImageComparison::Mismatch, "no reference image " + referencePath +
                                               "; actual image: " + a.actual + a.problem + acceptHint};
    }
    if (!readPng(referencePath, expected, &error)) return {ImageComparison::Mismatch, error};

    long long differing = 0;
    int firstX = -1, firstY = -1;
    bool sameSize = expected.width() == actual.width() && expected.height() == actual.height();
    if (sameSize) {
        // The counter goes up only for unequal pixels, and its old value is 0 just once, so the
        // position kept is the first difference in row order while counting goes on.
        for (int y = 0; y < actual.height(); ++y)
            for (int x = 0; x < actual.width(); ++x)
                if (expected.at(x, y) != actual.at(x, y) && differing++ == 0) {
                    firstX = x;
                    firstY = y;
                }
        if (differing == 0) {
            removeStaleArtifacts(reference);
            return {ImageComparison::Match, {}};
        }
    }

    // With equal sizes at least one pixel differs here, so the first position is valid. With
    // unequal sizes it is still (-1, -1) and is not used.
    std::string what = "image differs from " + referencePath + ": ";
    if (!sameSize)
        what += "size " + size(actual) + ", expected " + size(expected);
    else
        what += std::to_string(differing) + " of " + std::to_string(actual.pixels().size()) +
                " pixels differ, the first at (" + std::to_string(firstX) + ", " +
                std::to_string(firstY) + "): " + hex(actual.at(firstX, firstY)) + ", expected " +
                hex(expected.at(firstX, firstY));
    Artifacts a = writeArtifacts(actual, &expected, reference);
    return {ImageComparison::Mismatch, what + "; actual image: " + a.actual +
                                           ", difference (red: differs, blue: outside one of them): " +
                                           a.difference + a.problem + acceptHint};
}

}  // namespace hostsim
