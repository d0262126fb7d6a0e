// The host's requesters, colour picker, directories, numbers and "LayoutGeneric" commands
// as a client sees them: what the script queued, the buffer rules, the codes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "host/generic_server.h"
#include "host/host_dialogs.h"
#include "hostsim/testing/expect_calls.h"
#include "hostsim/core/sim_host.h"

namespace {

using namespace hostsim::expect;
using hostsim::Call;
using hostsim::SimHost;

// Looks up host services by name, calls them as a client would and checks results, buffers and the
// call log. The cast is unchecked, so F must be the service's real function type. Answers are
// queued on the SimHost first and consumed in order by later requests; an empty queue acts as a
// cancel for file requests, while scripted commands then succeed.
template <class F> F service(SimHost &host, const char *name) {
    return reinterpret_cast<F>(host.global()(name, GFUSE_TRANSIENT));
}

struct Pick {
    // Becomes part of the test's name, so it must be unique and hold only letters and digits.
    const char *what;
    void (*queue)(SimHost &);
    // The size told to the service, which may be smaller than the real 64-byte buffers.
    int bufLen;
    int chosen;
    const char *name, *path, *fullName;
};

class FileRequest : public ::testing::TestWithParam<Pick> {};

TEST_P(FileRequest, AnswersTheQueuedFileWithinTheBuffers) {
    SimHost host;
    GetParam().queue(host);
    // Filled beforehand so that a cancelled request can be seen to leave all three buffers as they
    // were.
    char name[64] = "<start.lws", path[64] = "Scenes", full[64] = "old";
    auto request = service<LWFileReqFunc>(host, kFileRequestName);
    EXPECT_EQ(request("Load Scene", name, path, full, GetParam().bufLen), GetParam().chosen);
    EXPECT_STREQ(name, GetParam().name);
    EXPECT_STREQ(path, GetParam().path);
    EXPECT_STREQ(full, GetParam().fullName);
}

// In the case with 8 bytes, each string keeps at most 7 characters and its terminator:
// Scenes/Shots is cut to Scenes/, while one.lws has exactly 7 and survives whole.
INSTANTIATE_TEST_SUITE_P(
    Answers, FileRequest,
    ::testing::Values(
        Pick{"Chosen", [](SimHost &h) { h.queueFileAnswer("Scenes/Shots/one.lws"); }, 64, 1, "one.lws",
             "Scenes/Shots", "Scenes/Shots/one.lws"},
        Pick{"NoFolder", [](SimHost &h) { h.queueFileAnswer("one.lws"); }, 64, 1, "one.lws", "", "one.lws"},
        Pick{"CutShortToBufLen", [](SimHost &h) { h.queueFileAnswer("Scenes/Shots/one.lws"); }, 8, 1, "one.lws",
             "Scenes/", "Scenes/"},
        Pick{"Cancelled", [](SimHost &h) { h.queueFileAnswer(std::nullopt); }, 64, 0, "<start.lws", "Scenes", "old"},
        Pick{"NothingQueuedCancels", [](SimHost &) {}, 64, 0, "<start.lws", "Scenes", "old"}),
    [](const ::testing::TestParamInfo<Pick> &info) { return std::string(info.param.what); });

TEST(FileRequest, AnswersQueueInOrderAndAreLogged) {
    SimHost host;
    host.queueFileAnswer("a.lwo");
    host.queueFileAnswer(std::nullopt);
    // The leading > makes the first request a save, as the log shows. The answer overwrites name
    // with a.lwo, so the second request has no such mark and is logged as a plain file request.
    char name[32] = ">", path[32] = "", full[32];
    auto request = service<LWFileReqFunc>(host, kFileRequestName);
    EXPECT_EQ(request("Save", name, path, full, 32), 1);
    EXPECT_EQ(request("Save", name, path, full, 32), 0);
    EXPECT_CALLS(host.log().only({"fileRequest"}),
                 {Call{"fileRequest", {S("Save"), S("save"), S(""), I(32)}, "1 \"a.lwo\""},
                  Call{"fileRequest", {S("Save"), S("file"), S(""), I(32)}, "0"}});  // the name is the last pick's
}

int picks = 0;
// The callback takes no arguments, so it reaches the request's record through this pointer, which
// must be set before the request runs.
LWFileReqLocal *pickedLocal = nullptr;
std::string picked;
// Called after the service has filled fullName for one file. A non-zero answer ends the picking,
// so the second call returns true.
int pickTwo() {
    picked += std::string(pickedLocal->fullName) + ";";
    return ++picks == 2;  // stop after the second
}

TEST(FileRequest2, RunsTheRequestAndCallsPickNameOncePerFile) {
    SimHost host;
    auto request = service<LWFileActivateFunc>(host, kFileRequest2Name);
    char path[16] = "Images", base[16] = "*.png", full[16];
    // The result starts at -5, which no check expects, so a result of 1 must have been written by
    // the service.
    LWFileReqLocal local{FREQ_MULTILOAD, -5, "Images", "Images", path, base, full, 16, pickTwo};
    pickedLocal = &local;
    for (const char *file : {"Images/a.png", "Images/b.png", "Images/c.png"}) host.queueFileAnswer(file);
    host.queueFileAnswer(std::nullopt);  // the end of this load's files
    host.queueFileAnswer("Images/next.png");
    EXPECT_EQ(request(LWFILEREQ_VERSION, &local), AFUNC_OK);
    EXPECT_EQ(local.result, 1);
    EXPECT_EQ(picked, "Images/a.png;Images/b.png;");  // pickName answered non-zero at the second
    EXPECT_STREQ(base, "b.png");

    // The callback stopped it at the second: the third was taken with it, the cancel ended it.
    local.reqType = FREQ_LOAD;
    EXPECT_EQ(request(LWFILEREQ_VERSION, &local), AFUNC_OK);
    EXPECT_EQ(local.result, 1);
    EXPECT_STREQ(full, "Images/next.png");
    EXPECT_EQ(request(LWFILEREQ_VERSION, &local), AFUNC_OK);
    EXPECT_EQ(local.result, 0);  // nothing queued: cancelled
    // A version other than LWFILEREQ_VERSION is refused through the return value.
    EXPECT_EQ(request(2, &local), AFUNC_BADVERSION);
}

TEST(ColorPicker, AnswersTheQueuedColourAndCallsTheHotFunction) {
    SimHost host;
    auto pick = service<LWColorActivateFunc>(host, kColorPickerName);
    // Static because the lambda handed over as the hot function cannot capture local variables.
    static float hot[3];
    LWColorPickLocal local{-1, "Tint", 0.1f, 0.2f, 0.3f, nullptr,
                           [](void *, float r, float g, float b) { hot[0] = r, hot[1] = g, hot[2] = b; }};
    // Queued in the order used: the first pick is answered with a colour, the second is cancelled.
    host.answerColorPicker(1, 0.5f, 0.25f);
    host.cancelColorPicker();
    EXPECT_EQ(pick(LWCOLORPICK_VERSION, &local), AFUNC_OK);
    EXPECT_EQ(local.result, 1);
    // The record and the hot function must both receive the colour that was picked.
    EXPECT_EQ((std::vector<float>{local.red, local.green, local.blue, hot[0], hot[1], hot[2]}),
              (std::vector<float>{1, 0.5f, 0.25f, 1, 0.5f, 0.25f}));
    local.hotFunc = nullptr;
    EXPECT_EQ(pick(LWCOLORPICK_VERSION, &local), AFUNC_OK);
    EXPECT_EQ(local.result, 0);
    EXPECT_EQ(local.red, 1);  // a cancelled pick leaves the colour
    EXPECT_EQ(pick(3, &local), AFUNC_BADVERSION);
}

TEST(DirectoryInfo, AnswersEveryTypeNameAndNullForOthers) {
    SimHost host;
    auto directory = service<LWDirInfoFunc>(host, kDirectoryInfoName);
    // Each known type answers its own name as the directory, except Content, which answers the
    // current directory.
    for (const char *type : kFileTypeNames)
        EXPECT_STREQ(directory(type), std::strcmp(type, "Content") == 0 ? "." : type) << type;
    EXPECT_EQ(directory("Holidays"), nullptr);
    EXPECT_EQ(directory(nullptr), nullptr);
}

TEST(FileTypePattern, AnswersAWindowsPatternForEveryTypeButRadiosity) {
    SimHost host;
    auto pattern = service<LWFileTypeFunc>(host, kFileTypePatternName);
    EXPECT_STREQ(pattern("Scenes"), "*.lws");
    EXPECT_STREQ(pattern("Images"), "*.png;*.tga;*.iff;*.jpg;*.bmp");
    EXPECT_STREQ(pattern("Rigs"), "*.*");
    EXPECT_EQ(pattern("Radiosity"), nullptr);  // the one type name it has no pattern for
    EXPECT_EQ(pattern("Holidays"), nullptr);
}

TEST(NumberServices, SayLayoutOfLightWave96InUsEnglish) {
    SimHost host;
    // These services answer a number in place of a pointer, so the returned pointer value itself
    // is converted and must not be dereferenced.
    auto number = [&](const char *name) {
        return static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(host.global()(name, GFUSE_TRANSIENT)));
    };
    const unsigned system = number(kSystemIdName), product = number(kProductInfoName);
    EXPECT_EQ(system & LWSYS_TYPEBITS, LWSYS_LAYOUT);
    EXPECT_EQ(system & LWSYS_SERIALBITS, 1u);  // not 0, which would read as no answer
    // The major number sits from bit 20 and the minor from bit 16, so 9 and 6 together read as
    // 9.6.
    EXPECT_EQ((product & LWINF_MAJOR) >> 20, 9u);
    EXPECT_EQ((product & LWINF_MINOR) >> 16, 6u);
    EXPECT_EQ(product & LWINF_PRODUCT, unsigned(LWINF_PRODLWAV));
    // 0x0409 is the Windows language identifier of US English.
    EXPECT_EQ(number(kLocaleInfoName) & LWLOC_LANGID, 0x0409u);
}

TEST(LayoutGeneric, CommandsAreLookedUpAndAnsweredAsScripted) {
    SimHost host;
    LWLayoutGeneric *local = host.layoutGenericLocal();
    // Codes are given out from 1 in the order names are first looked up, so AddNull gets 1 and
    // GoToFrame 2, and 0 stays free to mean failure.
    const int addNull = local->lookup(local->data, "AddNull");
    EXPECT_EQ(local->lookup(local->data, "GoToFrame"), addNull + 1);
    EXPECT_EQ(local->lookup(local->data, "AddNull"), addNull);  // the same code every time
    EXPECT_NE(addNull, 0);
    // Serves one command only: the execute below takes this 0, and the evaluate after it falls
    // back to 1.
    host.queueCommandAnswer(0);
    EXPECT_EQ(local->execute(local->data, addNull, 0, nullptr, nullptr), 0);
    EXPECT_EQ(local->evaluate(local->data, "GoToFrame 12"), 1);  // done, unless another answer was queued
    EXPECT_EQ(local->saveScene("out.lws"), 0);
    EXPECT_EQ(local->loadScene("in.lws", "In"), 0);
    // An execute with a known code is logged with the command's name beside the code.
    EXPECT_CALLS(host.log().calls(),
                 {Call{"lookup", {S("AddNull")}, "1"}, Call{"lookup", {S("GoToFrame")}, "2"},
                  Call{"lookup", {S("AddNull")}, "1"}, Call{"execute", {I(1), S("AddNull"), I(0)}, "0"},
                  Call{"evaluate", {S("GoToFrame 12")}, "1"}, Call{"saveScene", {S("out.lws")}, "0"},
                  Call{"loadScene", {S("in.lws"), S("In")}, "0"}});
}

}  // namespace
