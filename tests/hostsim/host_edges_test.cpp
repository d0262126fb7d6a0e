// Parts of the simulated host that a test suite easily passes over: a shown panel
// resized by its client, a host call with no host alive, the fallback text's cells and
// the warning when the font is missing, the log's text of numbers, and the null host's
// count of every slot.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "hostsim/core/call_log.h"
#include "hostsim/pixels/font.h"
#include "hostsim/testing/null_host.h"
#include "hostsim/core/sim_host.h"

namespace {

using hostsim::Arg;
using hostsim::SimHost;

constexpr hostsim::Rgb kBackground = 0xA0A0A0;  // LWP_BACKGROUND

// The panel's draw callback: every pixel red but the last, blue.
void paintRedToTheBlueCorner(LWPanelID panel, void *data, int) {
    auto *pf = static_cast<LWPanelFuncs *>(data);
    int w = 0, h = 0;
    pf->get(panel, PAN_W, &w);
    pf->get(panel, PAN_H, &h);
    pf->drawFuncs->drawBox(panel, hostColour(255, 0, 0), 0, 0, w, h);
    pf->drawFuncs->drawPixel(panel, hostColour(0, 0, 255), w - 1, h - 1);
}

// A closed panel keeps what was drawn on it in place, the background where it grew; an
// open one (with PANF_RESIZE) is drawn again whole at its new size.
TEST(ResizedPanel, KeepsItsPictureInPlaceOrIsDrawnAgainAtItsNewSize) {
    struct Case { int w, h; bool open; };
    for (const Case t : {Case{60, 40, false}, Case{25, 60, false}, Case{10, 10, false}, Case{60, 40, true},
                         Case{30, 20, true}, Case{10, 70, true}}) {
        SCOPED_TRACE(::testing::Message() << t.w << " x " << t.h << (t.open ? ", open" : ", closed"));
        SimHost host;
        LWPanelFuncs *pf = host.panelFuncs();
        LWPanelID panel = pf->create("Resized", pf);
        int w = 30, h = 20;
        pf->set(panel, PAN_W, &w);
        pf->set(panel, PAN_H, &h);
        pf->set(panel, PAN_USERDATA, pf);
        if (t.open) {
            pf->set(panel, PAN_USERDRAW, reinterpret_cast<void *>(paintRedToTheBlueCorner));
            pf->open(panel, PANF_NOBUTT | PANF_RESIZE);
        } else {
            paintRedToTheBlueCorner(panel, pf, DR_REFRESH);
        }
        w = t.w;
        h = t.h;
        pf->set(panel, PAN_W, &w);
        pf->set(panel, PAN_H, &h);

        const hostsim::Canvas &c = host.panel(panel)->canvas;
        ASSERT_EQ(c.width(), t.w);
        ASSERT_EQ(c.height(), t.h);
        const int right = t.open ? t.w : 30, bottom = t.open ? t.h : 20;  // the picture's size
        for (int y = 0; y < t.h; ++y)
            for (int x = 0; x < t.w; ++x) {
                const hostsim::Rgb expected = x >= right || y >= bottom             ? kBackground
                                              : x == right - 1 && y == bottom - 1 ? 0x0000FF
                                                                                  : 0xFF0000;
                ASSERT_EQ(c.at(x, y), expected) << "at (" << x << ", " << y << ")";
            }
        pf->close(panel);
        pf->destroy(panel);
    }
}

#if GTEST_HAS_DEATH_TEST
TEST(NoHost, AHostCallWithNoHostAliveStopsWithAMessage) {
    LWPanelFuncs *pf = nullptr;
    GlobalFunc global = nullptr;
    {
        SimHost host;
        pf = host.panelFuncs();
        global = host.global();
    }
    ASSERT_EQ(SimHost::currentOrNull(), nullptr);
    EXPECT_DEATH(pf->create("Late", pf), "hostsim: a host call was made with no SimHost alive");
    EXPECT_DEATH(global("LWPanelServices", GFUSE_ACQUIRE), "no SimHost alive");
}

// The font is opened once per process: the child runs the program again, with no font.
TEST(FallbackText, EachCharacterButTheSpaceIsAnOutlinedCellAndAMissingFontIsSaid) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Set before the child starts: it may open the font before the test runs.
    const char *was = std::getenv("VESK_FONT_FILE");
    const std::string kept = was ? was : "";
    auto setFont = [](const char *file) {
#if defined(_WIN32)
        _putenv_s("VESK_FONT_FILE", file);
#else
        setenv("VESK_FONT_FILE", file, 1);
#endif
    };
    setFont("/no/such/font.ttf");
    auto drawCells = [] {
        SimHost host;  // text height 14
        hostsim::Canvas c(40, 20, 0xFFFFFF);
        c.text(0x000000, 2, 3, "A B");
        const int a = hostsim::textWidth("A"), space = hostsim::textWidth(" ");
        bool right = !hostsim::fontIsReal() && a > 2 && hostsim::textWidth("A B") == 2 * a + space;
        // A cell: its top and bottom lines a - 1 wide at y + 2 and y + 14 - 2, its sides
        // from y + 2, 14 - 3 high; nothing in the space.
        auto ink = [&](int x, int y) { return c.at(x, y) == 0x000000; };
        for (int cell : {2, 2 + a + space}) {
            for (int x = cell; x < cell + a - 1; ++x) right &= ink(x, 3 + 2) && ink(x, 3 + 12);
            right &= !ink(cell + a - 1, 3 + 2) && !ink(cell, 3 + 1) && !ink(cell, 3 + 13);
            for (int y = 3 + 2; y < 3 + 2 + 11; ++y) right &= ink(cell, y) && ink(cell + a - 2, y);
            right &= !ink(cell + 1, 3 + 6);
        }
        for (int x = 2 + a; x < 2 + a + space; ++x)
            for (int y = 0; y < 20; ++y) right &= !ink(x, y);
        // A cell three pixels wide, as an 'i': its two sides side by side, every row.
        hostsim::Canvas narrow(10, 20, 0xFFFFFF);
        narrow.text(0x000000, 2, 3, "i");
        right &= hostsim::textWidth("i") == 3;
        for (int y = 3 + 2; y <= 3 + 12; ++y)
            right &= narrow.at(2, y) == 0x000000 && narrow.at(3, y) == 0x000000 && narrow.at(4, y) != 0x000000;
        std::exit(right ? 0 : 1);
    };
    // A build without FreeType has only the cells, and nothing to warn about.
    const char *said = hostsim::fontIsReal() ? "cannot open the font /no/such/font.ttf" : "";
    EXPECT_EXIT(drawCells(), ::testing::ExitedWithCode(0), said);
    if (was) setFont(kept.c_str());
#if !defined(_WIN32)
    else unsetenv("VESK_FONT_FILE");
#endif
}
#endif

TEST(LogText, NumbersReadAsTheHostsColoursWhereTheyAreOne) {
    struct Case { Arg arg; const char *text; };
    const Case cases[] = {
        {Arg::integer(0x102A), "0x102A"}, {Arg::integer(0x102C), "0x102C"},  // background, headline
        {Arg::integer(0x1034), "0x1034"}, {Arg::integer(0x1038), "0x1038"},  // black, highlight
        {Arg::integer(0x1039), "4153"},   {Arg::integer(0x1029), "4137"},
        {Arg::integer(0x01000000), "0x01000000"}, {Arg::integer(0x01FFFFFF), "0x01FFFFFF"},
        {Arg::integer(0x00FFFFFF), "16777215"},   {Arg::integer(0x02000000), "33554432"},
        {Arg::integer(-7), "-7"},
        {Arg::real(1), "1.0"}, {Arg::real(0.1), "0.1"}, {Arg::real(-2.5e-7), "-2.5e-07"},
        {Arg::string("a \"b\""), "\"a \"b\"\""}, {Arg::string(nullptr), "null"},
        {Arg::handle("panel 2"), "panel 2"}, {Arg::any(), "*"},
    };
    for (const Case &t : cases) EXPECT_EQ(t.arg.str(), t.text);
    hostsim::Call call{"drawBox", {Arg::handle("raster 1"), Arg::integer(0x1038), Arg::integer(3)}, "1"};
    EXPECT_EQ(call.str(), "drawBox(raster 1, 0x1038, 3) -> 1");
}

TEST(NullHost, CountsEverySlotOfEveryTableOnceAndNothingWhenNotCounting) {
    namespace nh = hostsim::null_host;
    LWRasterFuncs *r = nh::rasterFuncs();
    DrawFuncs *d = nh::drawFuncs();
    LWPanelFuncs *p = nh::panelFuncs();
    LWRasterID ras = nh::raster();
    LWPanelID pan = nh::panel();
    LWControl *c = nh::control(0);
    LWValue v{};
    int out = 0;
    const std::pair<const char *, std::function<void()>> slots[] = {
        {"raster drawPixel", [&] { r->drawPixel(ras, 0, 0, 0); }},
        {"raster drawRGBPixel", [&] { r->drawRGBPixel(ras, 0, 0, 0, 0, 0); }},
        {"raster drawLine", [&] { r->drawLine(ras, 0, 0, 0, 0, 0); }},
        {"raster drawBox", [&] { r->drawBox(ras, 0, 0, 0, 0, 0); }},
        {"raster drawRGBBox", [&] { r->drawRGBBox(ras, 0, 0, 0, 0, 0, 0, 0); }},
        {"raster eraseBox", [&] { r->eraseBox(ras, 0, 0, 0, 0); }},
        {"raster drawBorder", [&] { r->drawBorder(ras, 0, 0, 0, 0, 0); }},
        {"raster drawText", [&] { r->drawText(ras, "", 0, 0, 0); }},
        {"raster create", [&] { r->create(1, 1, 0); }},
        {"raster destroy", [&] { r->destroy(ras); }},
        {"raster blitPanel", [&] { r->blitPanel(ras, 0, 0, pan, 0, 0, 0, 0); }},
        {"raster blitRaster", [&] { r->blitRaster(ras, 0, 0, ras, 0, 0, 0, 0); }},
        {"panel drawPixel", [&] { d->drawPixel(pan, 0, 0, 0); }},
        {"panel drawRGBPixel", [&] { d->drawRGBPixel(pan, 0, 0, 0, 0, 0); }},
        {"panel drawLine", [&] { d->drawLine(pan, 0, 0, 0, 0, 0); }},
        {"panel drawBox", [&] { d->drawBox(pan, 0, 0, 0, 0, 0); }},
        {"panel drawRGBBox", [&] { d->drawRGBBox(pan, 0, 0, 0, 0, 0, 0, 0); }},
        {"panel drawBorder", [&] { d->drawBorder(pan, 0, 0, 0, 0, 0); }},
        {"panel textWidth", [&] { d->textWidth(pan, ""); }},
        {"panel drawText", [&] { d->drawText(pan, "", 0, 0, 0); }},
        {"dispMetrics", [&] { d->dispMetrics(); }},
        {"create", [&] { p->create("", p); }},
        {"destroy", [&] { p->destroy(pan); }},
        {"open", [&] { p->open(pan, 0); }},
        {"handle", [&] { p->handle(pan, 0); }},
        {"draw", [&] { p->draw(pan, 0); }},
        {"close", [&] { p->close(pan); }},
        {"get", [&] { p->get(pan, PAN_W, &out); }},
        {"set", [&] { p->set(pan, PAN_X, &out); }},
        {"addControl", [&] { p->addControl(pan, "AreaControl", nullptr, ""); }},
        {"nextControl", [&] { p->nextControl(pan, nullptr); }},
        {"control draw", [&] { c->draw(c, 0); }},
        {"control get", [&] { c->get(c, CTL_HOTX, &v); }},
        {"control set", [&] { c->set(c, CTL_X, &v); }},
        {"global", [&] { nh::global()("LWPanelServices", 0); }},
    };
    for (const auto &[name, call] : slots) {
        SCOPED_TRACE(name);
        nh::resetCalls();
        nh::setCounting(true);
        call();
        EXPECT_EQ(nh::calls(), 1);
        nh::setCounting(false);
        call();
        EXPECT_EQ(nh::calls(), 1);
    }
    nh::resetCalls();
}

}  // namespace
