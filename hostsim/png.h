// PNG files of canvases: snapshots of panels and rasters, and reference images for tests.
// Needs libpng; without it (the 32-bit Windows build) writing and reading fail with a
// message that says so, and pngSupported() answers false.
#pragma once

#include <string>

#include "hostsim/canvas.h"

namespace hostsim {

bool pngSupported();

// 8-bit RGB. On failure answers false and, when error is given, says why (naming the file).
bool writePng(const Canvas &canvas, const std::string &path, std::string *error = nullptr);

// Any PNG; alpha is dropped (composited on black, as libpng does for RGB output).
bool readPng(const std::string &path, Canvas &canvas, std::string *error = nullptr);

}  // namespace hostsim
