// The session's index page, as a browser gets it: every frame with its window, its line,
// its caption and the steps since the frame before, the script's text escaped.
#include <gtest/gtest.h>

#include "session/index_page.h"

namespace {

// The frames are built by hand and point into script.steps, so the script must outlive them and
// its steps must not be moved.
TEST(IndexPage, ShowsEveryFrameWithTheStepsSinceTheOneBefore) {
    session::Script script;
    std::string error;
    // An assertion rather than an expectation, because steps[2] and steps[3] are used below and
    // exist only if all four lines were parsed.
    ASSERT_TRUE(session::parseScript("window \"A & <B>\"\n"
                                     "click 1 2\n"
                                     "snapshot first \"say \\\"hi\\\" <now>\"\n"
                                     "snapshot second\n",
                                     "dir/s&s.session", script, error))
        << error;
    std::vector<session::Frame> frames(2);
    frames[0] = {1, "01-first.png", "A & <B>", &script.steps[2], {&script.steps[0], &script.steps[1]}};
    // "Main" appears nowhere in the script, so the page must take the window from the frame. With
    // no caption and no steps, the expected figure has no line break or code element.
    frames[1] = {2, "02-second.png", "Main", &script.steps[3], {}};
    EXPECT_EQ(session::indexPage(script, frames),
              "<!DOCTYPE html>\n"
              "<html><head><meta charset=\"utf-8\"><title>Session dir/s&amp;s.session</title><style>"
              "body{font-family:sans-serif;background:#2b2b2b;color:#ddd;margin:24px}"
              "figure{display:inline-block;vertical-align:top;margin:0 24px 24px 0}"
              "img{image-rendering:pixelated;border:1px solid #000}"
              "figcaption{max-width:640px;font-size:14px}code{color:#fc6;font-size:12px}"
              "</style></head><body>\n"
              "<h1>Session <code>dir/s&amp;s.session</code></h1>\n"
              "<p>2 frames; every host call is in <a href=\"host-calls.log\">host-calls.log</a>.</p>\n"
              "<figure><img src=\"01-first.png\" alt=\"first\">"
              "<figcaption><b>1. first</b> &mdash; window \"A &amp; &lt;B&gt;\", line 3"
              "<br>say &quot;hi&quot; &lt;now&gt;"
              "<br><code>1: window &quot;A &amp; &lt;B&gt;&quot;</code>"
              "<br><code>2: click 1 2</code></figcaption></figure>\n"
              "<figure><img src=\"02-second.png\" alt=\"second\">"
              "<figcaption><b>2. second</b> &mdash; window \"Main\", line 4</figcaption></figure>\n"
              "</body></html>\n");
}

}  // namespace
