// The client header is the reference: every table member and callback type carries its
// comment, and every function type names its calling convention.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "include/vesk_panels.h"

namespace {

// What one pass over the header found. The lists hold names in the order they were read.
struct HeaderReport {
    std::vector<std::string> undocumented;      // members and callback types
    std::vector<std::string> noConvention;      // function types without VESK_CALL
    std::map<std::string, int> members;         // per table
};

// Strips blanks from both ends and continuation backslashes from the tail, so macro lines read
// like ordinary ones. The cast is needed because isspace is undefined for negative char values.
std::string trimmed(std::string line) {
    while (!line.empty() && (line.back() == '\\' || isspace(static_cast<unsigned char>(line.back()))))
        line.pop_back();
    size_t start = line.find_first_not_of(" \t");
    return start == std::string::npos ? std::string() : line.substr(start);
}

// Reads the header line by line: a declaration is documented when the line before it
// ends a comment. The members of VESK_DRAW_ENTRIES count for each table that uses it.
HeaderReport readHeader(const std::string &text) {
    // The first group is empty when VESK_CALL is absent, which is how a missing convention is
    // noticed. The second is the name.
    static const std::regex function(R"(\((VESK_CALL )?\*(\w+)\)\s*\()");
    static const std::regex tableStart(R"(^typedef struct (Vesk\w+) \{$)");
    HeaderReport report;
    std::istringstream in(text);
    std::string raw, table, previous;
    bool inMacro = false, inComment = false, inDeclaration = false;
    int macroMembers = 0;
    while (std::getline(in, raw)) {
        // Has to look at the raw line, because trimmed removes the very backslash it tests for.
        const bool continued = raw.find_last_not_of(" \t") != std::string::npos &&
                               raw[raw.find_last_not_of(" \t")] == '\\';
        const std::string line = trimmed(raw);
        // Skipping here leaves previous alone, so a blank line between a comment and its
        // declaration does no harm.
        if (line.empty()) continue;
        const bool commentLine = inComment || line.rfind("/*", 0) == 0;
        if (commentLine) {
            inComment = line.size() < 2 || line.compare(line.size() - 2, 2, "*/") != 0;
        } else if (inDeclaration) {
            inDeclaration = line.back() != ';';  // a declaration runs to its semicolon
        } else {
            std::smatch m;
            if (line.rfind("#define VESK_DRAW_ENTRIES", 0) == 0) {
                inMacro = true;
            } else if (std::regex_search(line, m, tableStart)) {
                table = m[1];
                report.members[table] = 0;
            } else if (!table.empty() && line == "VESK_DRAW_ENTRIES") {
                // Adds the count gathered from the macro, so the macro must be defined above the
                // tables that use it.
                report.members[table] += macroMembers;
            } else if (!table.empty() && line.rfind("} " + table, 0) == 0) {
                table.clear();
            } else if (std::regex_search(line, m, function)) {
                const std::string name = m[2];
                const bool isType = line.rfind("typedef", 0) == 0;
                // Applies to every function type found, also outside tables, whereas the comment
                // check below is limited to typedefs, macro entries and table members.
                if (m[1].length() == 0) report.noConvention.push_back(name);
                if (isType || inMacro || !table.empty()) {
                    const bool documented =
                        previous.size() >= 2 && previous.compare(previous.size() - 2, 2, "*/") == 0;
                    if (!documented) report.undocumented.push_back(name);
                    if (inMacro)
                        ++macroMembers;
                    else if (!isType)
                        ++report.members[table];
                }
                // The remaining parameter lines are skipped up to the semicolon, so a function
                // pointer among them is not taken for a member.
                inDeclaration = line.back() != ';';
            }
        }
        // The last macro line has no backslash but still belongs to the macro, so the flag drops
        // only after that line has been handled.
        if (inMacro && !continued) inMacro = false;
        previous = line;
    }
    return report;
}

// A file that cannot be opened gives an empty string, which the caller has to check, because an
// empty header would report nothing missing.
std::string headerText() {
    std::ifstream file(VESK_HEADER);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(HeaderDocs, EveryTableMemberAndCallbackTypeHasItsComment) {
    const std::string text = headerText();
    ASSERT_FALSE(text.empty()) << VESK_HEADER;
    HeaderReport report = readHeader(text);
    EXPECT_TRUE(report.undocumented.empty()) << "no comment: " << ::testing::PrintToString(report.undocumented);
    EXPECT_TRUE(report.noConvention.empty()) << "no VESK_CALL: " << ::testing::PrintToString(report.noConvention);
    // Every slot was read, so none escaped the check.
    const std::map<std::string, int> slots = {
        {"VeskRasterDraw", sizeof(VeskRasterDraw) / sizeof(void *)},
        {"VeskPanelDraw", sizeof(VeskPanelDraw) / sizeof(void *)},
        {"VeskPanelControls", sizeof(VeskPanelControls) / sizeof(void *)},
        {"VeskPanelTools", sizeof(VeskPanelTools) / sizeof(void *)},
        {"VeskPanelProgress", sizeof(VeskPanelProgress) / sizeof(void *)},
    };
    // The expected counts come from sizeof and hold as long as each member is pointer-sized.
    // Comparing maps also fails for a table that was not recognised or not expected.
    EXPECT_EQ(report.members, slots);
}

// The check itself finds what is missing.
TEST(HeaderDocs, TheCheckNamesWhatLacksACommentOrAConvention) {
    struct Case {
        const char *text;
        std::vector<std::string> undocumented, noConvention;
    };
    // In the first case b follows a without a comment and spans two lines. In the second, VeskF
    // has a comment but no convention, and VeskG the reverse. The third puts the gap inside the
    // macro, where the name must be reported once although a table uses the entries.
    const Case cases[] = {
        {"typedef struct VeskT {\n    /* Documented. */\n    int (VESK_CALL *a)(void);\n"
         "    int (VESK_CALL *b)(int x,\n        int y);\n} VeskT;\n",
         {"b"}, {}},
        {"/* A type. */\ntypedef void (*VeskF)(void);\ntypedef int (VESK_CALL *VeskG)(void);\n",
         {"VeskG"}, {"VeskF"}},
        {"#define VESK_DRAW_ENTRIES \\\n    /* One. */ \\\n    int (VESK_CALL *one)(void); \\\n"
         "    int (VESK_CALL *two)(void);\ntypedef struct VeskD {\n    VESK_DRAW_ENTRIES\n} VeskD;\n",
         {"two"}, {}},
    };
    for (const Case &c : cases) {
        HeaderReport report = readHeader(c.text);
        EXPECT_EQ(report.undocumented, c.undocumented) << c.text;
        EXPECT_EQ(report.noConvention, c.noConvention) << c.text;
    }
}

}  // namespace
