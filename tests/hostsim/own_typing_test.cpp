// A text far longer than its field: the field shows its start, with the caret at the
// field's end, whatever the length, and the whole text is the value once committed.
#include "tests/hostsim/own_fixture.h"

namespace vesk::testing {
namespace {

class LongText : public OwnPanel {
protected:
    // The field's pixels after typing n characters into it, the focus still there.
    std::vector<hostsim::Rgb> fieldAfterTyping(LWControl *field, size_t n) {
        user.click(panel, hx(field, 4), hy(field, 4));
        user.type(panel, std::string(n, 'w'));
        const hostsim::Canvas &canvas = host.panel(panel)->canvas;
        std::vector<hostsim::Rgb> pixels;
        for (int y = hy(field, 0); y < hy(field, controlInt(field, CTL_HOTH)); ++y)
            for (int x = hx(field, 0); x < hx(field, controlInt(field, CTL_HOTW)); ++x) pixels.push_back(canvas.at(x, y));
        return pixels;
    }
};

TEST_F(LongText, TheFieldShowsTheSameStartAndCaretAtAnyLengthAndKeepsTheWholeText) {
    LWControl *shorter = add(k::kEdit), *longer = add(k::kEdit);
    const std::vector<hostsim::Rgb> atHundred = fieldAfterTyping(shorter, 100);
    const std::vector<hostsim::Rgb> atTenThousand = fieldAfterTyping(longer, 10000);
    EXPECT_TRUE(atHundred == atTenThousand) << "the field's picture depends on the text past its end";
    user.key(panel, LWDK_RETURN);

    std::vector<char> buffer(20000);
    LWValue v{};
    v.str = {LWT_STRING, buffer.data(), static_cast<int>(buffer.size())};
    longer->get(longer, CTL_VALUE, &v);
    EXPECT_EQ(std::string(buffer.data()), std::string(10000, 'w'));
}

// The host takes a typed text with one call logged; the run's watchdog, which ends a
// plug-in that has not called the host for its timeout, must see the host's own work go
// on at every key, or a text long enough to take that time is blamed on the plug-in.
TEST_F(LongText, EveryKeyOfATypedTextIsProgressThoughOneCallIsLogged) {
    LWControl *field = add(k::kEdit);
    user.click(panel, hx(field, 4), hy(field, 4));
    const size_t calls = host.log().recorded();
    const std::uint64_t progress = host.progress();
    user.type(panel, std::string(500, 'w'));
    EXPECT_EQ(host.log().recorded() - calls, 1u);
    EXPECT_GE(host.progress() - progress, 500u);
}

}  // namespace
}  // namespace vesk::testing
