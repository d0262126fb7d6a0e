// PNG files and reference-image comparisons.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "hostsim/testing/image_compare.h"
#include "hostsim/pixels/png.h"
#include "hostsim/testing/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using hostsim::Canvas;
using hostsim::ImageComparison;

// A null value means "unset". Neither setenv nor _putenv_s accepts a null value, so both branches
// handle it apart.
void setEnv(const char *name, const char *value) {
#ifdef _WIN32
    _putenv_s(name, value ? value : "");
#else
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
#endif
}

// Every channel different per pixel, so that a swapped channel or a row off by one shows.
Canvas pattern(int w, int h) {
    Canvas c(w, h);
    // Red steps by 40 a column, green by 50 a row, and blue is 7x + 3y, so pixel (2, 1) is 80, 50,
    // 17, or 0x503211. The channels fit their bytes while x is at most 6 and y at most 5; a larger
    // pattern would spill green into red and lose the one-step-per-channel property. The 7 x 5 one
    // below is still inside.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            c.pixel(static_cast<hostsim::Rgb>((x * 40) << 16 | (y * 50) << 8 | (x * 7 + y * 3)), x, y);
    return c;
}

// Gives each test its own folder and a known environment, because compareImage is steered by
// environment variables as well as by its arguments.
class ImageFiles : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::make_unique<hostsim::TempFolder>("vesk-image-test");
        dir_ = folder_->path();
        // The tests never create "out" themselves; the mismatch cases rely on the comparison to do
        // so.
        setEnv("VESK_IMAGE_OUTPUT", (dir_ / "out").string().c_str());
        // A value inherited from the shell would make comparisons rewrite references instead of
        // failing.
        setEnv("VESK_UPDATE_IMAGES", nullptr);
    }
    void TearDown() override {
        // The environment belongs to the whole process, so what is left set here would reach the
        // tests that follow.
        setEnv("VESK_IMAGE_OUTPUT", nullptr);
        setEnv("VESK_UPDATE_IMAGES", nullptr);
        // GoogleTest runs TearDown even after SetUp has skipped, as in PngFiles, and then the
        // pointer is still null; reset accepts that.
        folder_.reset();
    }
    // The name may hold subfolders, as in "refs/new.png", but no folder is created for it.
    std::string path(const std::string &name) const { return (dir_ / name).string(); }
    std::unique_ptr<hostsim::TempFolder> folder_;
    fs::path dir_;
};

// The cases that read PNG files (libpng).
class PngFiles : public ImageFiles {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp, so the base set-up below does not run and neither does
        // the test body.
        if (!hostsim::pngReadable()) GTEST_SKIP() << "this build reads no PNG files";
        ImageFiles::SetUp();
    }
};

// The counterpart of the PngFiles cases: it derives from ImageFiles directly, since it has to run
// in just the builds where those are skipped.
TEST_F(ImageFiles, WithoutPngReadingComparisonsAreSkipped) {
    if (hostsim::pngReadable()) GTEST_SKIP() << "this build reads PNG files";
    std::string error;
    // Writing must work even in a build that cannot read.
    ASSERT_TRUE(hostsim::writePng(pattern(2, 2), path("a.png"), &error)) << error;
    Canvas read;
    EXPECT_FALSE(hostsim::readPng(path("a.png"), read, &error));
    EXPECT_NE(error.find("reads no PNG files"), std::string::npos) << error;
    EXPECT_NE(error.find(path("a.png")), std::string::npos) << error;
    // The image is identical to the one written, yet the outcome must be Skipped rather than
    // Match: nothing was compared.
    ImageComparison r = hostsim::compareImage(pattern(2, 2), path("a.png"));
    EXPECT_EQ(r.outcome, ImageComparison::Skipped);
    EXPECT_NE(r.message.find("skipped"), std::string::npos) << r.message;
}

TEST_F(PngFiles, WrittenPixelsReadBackExactly) {
    Canvas written = pattern(7, 5);
    std::string error;
    ASSERT_TRUE(hostsim::writePng(written, path("p.png"), &error)) << error;
    Canvas read;
    ASSERT_TRUE(hostsim::readPng(path("p.png"), read, &error)) << error;
    EXPECT_EQ(read.width(), 7);
    EXPECT_EQ(read.height(), 5);
    EXPECT_TRUE(read == written);
}

// The encoder's matches: none (noise), long runs and copies of a row above (flat areas
// and repeated controls, runs past 258 bytes and back past 32 KiB), a single pixel;
// libpng must read back every pixel.
TEST_F(PngFiles, WrittenFilesDecodeExactlyWhateverTheContent) {
    std::uint32_t seed = 12345;
    // A fixed seed and wrapping 32-bit arithmetic give the same noise on every run. The shift
    // drops the low bits, which vary least in such a generator. The seed is captured by reference,
    // so the copy held in the table below advances the same variable.
    auto noise = [&seed](int, int) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<hostsim::Rgb>(seed >> 8) & 0xFFFFFF;
    };
    auto panel = [](int x, int y) -> hostsim::Rgb {
        // Buttons are 50 x 20 on a 60 x 40 grid; between them black diagonals break the grey.
        // Pixel (50, 47) lies in a gap and its sum is 97, so it is black.
        if (y % 40 < 20 && x % 60 < 50) return 0xC8C8C8;  // buttons in rows
        return (x + y) % 97 == 0 ? 0x000000 : 0x6E6E6E;
    };
    struct Case {
        const char *name;
        int w, h;
        std::function<hostsim::Rgb(int, int)> colour;
    } cases[] = {
        {"noise", 61, 37, noise},
        {"flat", 400, 3, [](int, int) { return hostsim::Rgb{0x102030}; }},
        {"panel larger than the window", 650, 360, panel},
        {"one pixel", 1, 1, [](int, int) { return hostsim::Rgb{0xFFFFFF}; }},
    };
    // At three bytes a pixel a flat row is 1200 bytes, well past one 258-byte run, and the panel
    // is 702,000 bytes, many times the 32 KiB window.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Canvas written(c.w, c.h);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) written.pixel(c.colour(x, y), x, y);
        std::string error;
        ASSERT_TRUE(hostsim::writePng(written, path("c.png"), &error)) << error;
        Canvas read;
        // An ASSERT leaves the whole test, so the cases after a failed one do not run.
        ASSERT_TRUE(hostsim::readPng(path("c.png"), read, &error)) << error;
        EXPECT_TRUE(read == written);
    }
}

TEST_F(PngFiles, FailuresNameTheFile) {
    std::string error;
    Canvas c;
    EXPECT_FALSE(hostsim::readPng(path("missing.png"), c, &error));
    EXPECT_NE(error.find(path("missing.png")), std::string::npos) << error;
    // writePng does not create missing parent folders, unlike an updating comparison, which must
    // do so in MissingReferenceFailsUntilUpdated.
    EXPECT_FALSE(hostsim::writePng(pattern(2, 2), path("no/such/folder/x.png"), &error));
    EXPECT_NE(error.find("no/such/folder/x.png"), std::string::npos) << error;
    EXPECT_FALSE(hostsim::writePng(Canvas(0, 3), path("empty.png"), &error));
    EXPECT_NE(error.find("empty"), std::string::npos) << error;
}

TEST_F(PngFiles, MatchingImagePassesAndLeavesNoArtifacts) {
    ASSERT_TRUE(hostsim::writePng(pattern(4, 4), path("ref.png")));
    ImageComparison r = hostsim::compareImage(pattern(4, 4), path("ref.png"));
    EXPECT_EQ(r.outcome, ImageComparison::Match) << r.message;
    EXPECT_FALSE(fs::exists(dir_ / "out" / "ref.actual.png"));
}

TEST_F(PngFiles, MismatchWritesActualAndDifferenceAndSaysWhere) {
    ASSERT_TRUE(hostsim::writePng(pattern(4, 3), path("ref.png")));
    Canvas actual = pattern(4, 3);
    // The pattern holds 0x503211 here, so exactly one of the 4 x 3 = 12 pixels differs.
    actual.pixel(0x123456, 2, 1);
    ImageComparison r = hostsim::compareImage(actual, path("ref.png"));
    EXPECT_EQ(r.outcome, ImageComparison::Mismatch);
    EXPECT_FALSE(r.passed());
    std::string actualFile = (dir_ / "out" / "ref.actual.png").string();
    std::string diffFile = (dir_ / "out" / "ref.diff.png").string();
    EXPECT_NE(r.message.find("1 of 12 pixels differ, the first at (2, 1): 0x123456"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find(actualFile), std::string::npos) << r.message;
    EXPECT_NE(r.message.find(diffFile), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("VESK_UPDATE_IMAGES=1"), std::string::npos) << r.message;

    // Both files are read before the comparison at the end of the test, which removes them.
    Canvas onDisk, diff;
    ASSERT_TRUE(hostsim::readPng(actualFile, onDisk));
    EXPECT_TRUE(onDisk == actual);
    ASSERT_TRUE(hostsim::readPng(diffFile, diff));
    // Comparing two booleans checks both directions: the changed pixel must be pure red and no
    // other pixel may be.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(diff.at(x, y) == 0xFF0000, x == 2 && y == 1) << x << ", " << y;

    // Once the image matches again, the stale files go.
    EXPECT_TRUE(hostsim::compareImage(pattern(4, 3), path("ref.png")).passed());
    EXPECT_FALSE(fs::exists(actualFile));
    EXPECT_FALSE(fs::exists(diffFile));
}

TEST_F(PngFiles, SizeMismatchFailsWithBothSizes) {
    ASSERT_TRUE(hostsim::writePng(pattern(4, 3), path("ref.png")));
    ImageComparison r = hostsim::compareImage(pattern(3, 4), path("ref.png"));
    EXPECT_EQ(r.outcome, ImageComparison::Mismatch);
    EXPECT_NE(r.message.find("size 3 x 4, expected 4 x 3"), std::string::npos) << r.message;
    Canvas diff;
    ASSERT_TRUE(hostsim::readPng((dir_ / "out" / "ref.diff.png").string(), diff));
    // The difference image covers both sizes: the larger width, max(3, 4), by the larger height,
    // max(4, 3). Pixel (3, 3) is right of the 3-wide actual image and below the 3-high reference.
    EXPECT_EQ(diff.width(), 4);
    EXPECT_EQ(diff.height(), 4);
    EXPECT_EQ(diff.at(3, 3), 0x0000FFu);  // in neither
}

TEST_F(PngFiles, MissingReferenceFailsUntilUpdated) {
    // The "refs" folder does not exist yet, so the update below has to create it. Artifacts take
    // the file name alone: "new.actual.png" lands directly in "out".
    std::string ref = path("refs/new.png");
    ImageComparison r = hostsim::compareImage(pattern(3, 3), ref);
    EXPECT_EQ(r.outcome, ImageComparison::Mismatch);
    EXPECT_NE(r.message.find("no reference image " + ref), std::string::npos) << r.message;
    EXPECT_TRUE(fs::exists(dir_ / "out" / "new.actual.png"));

    setEnv("VESK_UPDATE_IMAGES", "1");
    r = hostsim::compareImage(pattern(3, 3), ref);
    EXPECT_EQ(r.outcome, ImageComparison::Updated) << r.message;
    // Update mode is switched off before the file is checked, so the last comparison has to match
    // under the ordinary rules.
    setEnv("VESK_UPDATE_IMAGES", nullptr);
    Canvas written;
    ASSERT_TRUE(hostsim::readPng(ref, written));
    EXPECT_TRUE(written == pattern(3, 3));
    EXPECT_EQ(hostsim::compareImage(pattern(3, 3), ref).outcome, ImageComparison::Match);
}

}  // namespace
