// Comparing a canvas with a checked-in reference PNG.
//
// On a mismatch the actual image and a difference image (differing pixels red, equal
// ones faded, pixels that only one image has blue) are written to the image output
// folder: $VESK_IMAGE_OUTPUT, or image-output/ under the working directory (for ctest,
// the test's build folder). The message names both files.
//
// With VESK_UPDATE_IMAGES=1 the reference is (re)written instead and the comparison
// passes. Without PNG support the comparison is skipped, with a message that says why.
#pragma once

#include <string>

#include "hostsim/pixels/canvas.h"

namespace hostsim {

struct ImageComparison {
    enum Outcome { Match, Mismatch, Updated, Skipped };
    Outcome outcome = Mismatch;
    std::string message;  // empty for a plain match

    bool passed() const { return outcome == Match || outcome == Updated; }
};

ImageComparison compareImage(const Canvas &actual, const std::string &referencePath);

// The difference image of two canvases, as the comparison writes it.
Canvas differenceImage(const Canvas &expected, const Canvas &actual);

}  // namespace hostsim
