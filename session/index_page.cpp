/*
 * Builds the whole index page in one string and returns it; writing it out is left to the caller.
 * The head and the frame count come first, then one figure for each frame in the order given.
 * Names, captions and source lines pass through escape on the way in, so that script text cannot
 * break the markup.
 */
#include "session/index_page.h"

#include "session/session.h"

namespace session {
namespace {

// One pass over the input, so the ampersand of a replacement is not escaped again: "a<b" becomes
// "a&lt;b". Bytes of a multi-byte UTF-8 character match no case and pass unchanged. Single quotes
// stay, so attributes built with this need double quotes.
std::string escape(const std::string &text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

constexpr const char *kStyle =
    "body{font-family:sans-serif;background:#2b2b2b;color:#ddd;margin:24px}"
    "figure{display:inline-block;vertical-align:top;margin:0 24px 24px 0}"
    "img{image-rendering:pixelated;border:1px solid #000}"
    "figcaption{max-width:640px;font-size:14px}code{color:#fc6;font-size:12px}";

}  // namespace

std::string indexPage(const Script &script, const std::vector<Frame> &frames) {
    std::string html = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Session " +
                       escape(script.file) + "</title><style>" + kStyle + "</style></head><body>\n";
    html += "<h1>Session <code>" + escape(script.file) + "</code></h1>\n";
    html += "<p>" + std::to_string(frames.size()) + " frames; every host call is in <a href=\"" +
            std::string(kLogFile) + "\">" + kLogFile + "</a>.</p>\n";
    // f.step and the pointers in f.since are followed without a null check, so the steps they
    // point to must still be alive here.
    for (const Frame &f : frames) {
        html += "<figure>";
        html += "<img src=\"" + escape(f.file) + "\" alt=\"" + escape(f.step->name) + "\">";
        html += "<figcaption><b>" + std::to_string(f.number) + ". " + escape(f.step->name) + "</b> &mdash; window \"" +
                escape(f.window) + "\", line " + std::to_string(f.step->line);
        if (!f.step->caption.empty()) html += "<br>" + escape(f.step->caption);
        for (const Step *s : f.since)
            html += "<br><code>" + std::to_string(s->line) + ": " + escape(s->source) + "</code>";
        html += "</figcaption></figure>\n";
    }
    html += "</body></html>\n";
    return html;
}

}  // namespace session
