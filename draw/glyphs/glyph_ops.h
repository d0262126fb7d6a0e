// Glyphs as data: a constexpr list of host calls in a short notation (P pixel, L line,
// B box, F one-pixel frame),
//
//     constexpr std::array kCheck{P(m, 11, 3), B(m, 10, 4, 2, 1), ...};
//
// expanded at compile time (a fold over an index sequence, each Op a template argument)
// into straight-line calls whose coordinates are (x, y) plus constants: no loop, no
// table walk and nothing allocated at run time.
#pragma once

#include <array>
#include <cstddef>
#include <utility>

#include "draw/draw_target.h"
#include "draw/frames.h"

namespace vesk::glyph {

enum class Kind : unsigned char { Pixel, Line, Box, Frame };
enum class Ink : unsigned char { Main, Second };

// Offsets from the glyph's (x, y). Pixel: (a, b). Line: (a, b) to (c, d). Box and Frame:
// corner (a, b), size c by d.
struct Op {
    Kind kind;
    Ink ink;
    int a, b, c, d;
};

inline constexpr Ink m = Ink::Main;
inline constexpr Ink s = Ink::Second;

constexpr Op P(Ink ink, int dx, int dy) { return {Kind::Pixel, ink, dx, dy, 0, 0}; }
constexpr Op L(Ink ink, int dx1, int dy1, int dx2, int dy2) {
    return {Kind::Line, ink, dx1, dy1, dx2, dy2};
}
constexpr Op B(Ink ink, int dx, int dy, int w, int h) { return {Kind::Box, ink, dx, dy, w, h}; }
// A one-pixel outline in the main colour, through drawBevelFrame.
constexpr Op F(int dx, int dy, int w, int h) { return {Kind::Frame, Ink::Main, dx, dy, w, h}; }

// One list after another, as one list.
template <std::size_t N1, std::size_t N2>
constexpr std::array<Op, N1 + N2> join(const std::array<Op, N1> &first,
                                       const std::array<Op, N2> &second) {
    std::array<Op, N1 + N2> all{};
    for (std::size_t i = 0; i < N1; ++i) all[i] = first[i];
    for (std::size_t i = 0; i < N2; ++i) all[N1 + i] = second[i];
    return all;
}

template <Op op>
inline void emit(const DrawTarget &t, int x, int y, int main, int second) {
    const int colour = op.ink == Ink::Main ? main : second;
    if constexpr (op.kind == Kind::Pixel) {
        t.pixel(colour, x + op.a, y + op.b);
    } else if constexpr (op.kind == Kind::Line) {
        t.line(colour, x + op.a, y + op.b, x + op.c, y + op.d);
    } else if constexpr (op.kind == Kind::Box) {
        t.box(colour, x + op.a, y + op.b, op.c, op.d);
    } else {
        drawBevelFrame(t, x + op.a, y + op.b, op.c, op.d, 1, 1, main, main);
    }
}

template <const auto &ops, std::size_t... i>
inline void expand(const DrawTarget &t, int x, int y, int main, int second,
                   std::index_sequence<i...>) {
    (emit<ops[i]>(t, x, y, main, second), ...);
}

// The glyph `ops` painted at (x, y): one function per glyph, all of one signature.
template <const auto &ops>
void paint(const DrawTarget &t, int x, int y, int main, int second) {
    expand<ops>(t, x, y, main, second, std::make_index_sequence<std::size(ops)>{});
}

using Painter = void (*)(const DrawTarget &, int, int, int, int);

}  // namespace vesk::glyph
