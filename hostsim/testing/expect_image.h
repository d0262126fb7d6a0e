// GoogleTest assertion for rendered images:
//
//     EXPECT_IMAGE(host.panel(p)->canvas, VESK_TEST_DATA "/images/menu_button.png");
//
// Skips the test (with the reason) where the build cannot read PNG files.
#pragma once

#include <gtest/gtest.h>

#include "hostsim/testing/image_compare.h"

#define EXPECT_IMAGE(canvas, referencePath)                                                  \
    do {                                                                                     \
        ::hostsim::ImageComparison vesk_image_ = ::hostsim::compareImage((canvas), (referencePath)); \
        if (vesk_image_.outcome == ::hostsim::ImageComparison::Skipped) GTEST_SKIP() << vesk_image_.message; \
        EXPECT_TRUE(vesk_image_.passed()) << vesk_image_.message;                           \
    } while (0)
