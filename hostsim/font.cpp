/*
 * Stands in for a real font by drawing each character except the space as a hollow box. Drawing
 * and measuring share one advance, derived from the pixel height, so widths match what is drawn.
 */
#include "hostsim/font.h"

namespace hostsim {
namespace {
int pixelHeight = 14;
int advance() { return pixelHeight / 2 + 1; }
}  // namespace

void setFontPixelHeight(int textHeight) { pixelHeight = textHeight > 0 ? textHeight : 1; }

void drawText(Canvas &canvas, Rgb colour, long long x, long long y, const std::string &text) {
    for (char c : text) {
        if (c != ' ') {
            int a = advance();
            canvas.box(colour, x, y + 2, a - 1, 1);
            canvas.box(colour, x, y + pixelHeight - 2, a - 1, 1);
            // At height 14 the sides cover rows y + 2 to y + 12.
            canvas.box(colour, x, y + 2, 1, pixelHeight - 3);
            canvas.box(colour, x + a - 2, y + 2, 1, pixelHeight - 3);
        }
        x += advance();
    }
}

int textWidth(const std::string &text) { return static_cast<int>(text.size()) * advance(); }

bool fontIsReal() { return false; }

}  // namespace hostsim
