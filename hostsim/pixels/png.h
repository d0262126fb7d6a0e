// PNG files of canvases: snapshots of panels and rasters, and reference images for tests.
// Every build writes them, byte for byte the same for the same canvas. Reading needs
// libpng; without it (the 32-bit Windows build) reading fails with a message that says
// so, and pngReadable() answers false.
#pragma once

#include <string>

#include "hostsim/pixels/canvas.h"

namespace hostsim {

bool pngReadable();

// 8-bit RGB. On failure answers false and, when error is given, says why (naming the file).
bool writePng(const Canvas &canvas, const std::string &path, std::string *error = nullptr);

// Any PNG; alpha is dropped (composited on black, as libpng does for RGB output).
bool readPng(const std::string &path, Canvas &canvas, std::string *error = nullptr);

}  // namespace hostsim
