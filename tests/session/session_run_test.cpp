// Whole sessions: the showcase played end to end, and bad input and outputs that are not
// the runner's refused, with the user's files left as they were.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

#include "session/session.h"
#include "host/generic_server.h"
#include "hostsim/loading/plugin_loader.h"
#include "hostsim/pixels/font.h"
#include "hostsim/pixels/png.h"
#include "hostsim/core/sim_host.h"
#include "hostsim/testing/expect_image.h"
#include "hostsim/testing/temp_folder.h"
#include "tests/plugins/test_client.h"

namespace fs = std::filesystem;

namespace {

// Reads in binary mode so that the bytes are compared without line end conversion. A file that
// cannot be opened gives an empty string, which then fails the searches made in it.
std::string readFile(const fs::path &file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Reads back what was written to a stream that is still open. The flush and the rewind are needed
// because C does not allow reading straight after writing on the same stream. The caller still has
// to close it.
std::string readAll(std::FILE *f) {
    std::fflush(f);
    std::rewind(f);
    std::string s;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) s.append(buffer, n);
    return s;
}

// Every file under a folder with its bytes, and every folder (as "name/").
std::map<std::string, std::string> treeOf(const fs::path &root) {
    // A map keeps the names sorted, so two trees compare equal whatever order the file system
    // lists its entries in.
    std::map<std::string, std::string> tree;
    for (const fs::directory_entry &e : fs::recursive_directory_iterator(root)) {
        // The generic form has forward slashes on every platform, so a name looks the same on
        // Windows as elsewhere.
        std::string name = fs::relative(e.path(), root).generic_string();
        // A folder gets an entry with no text, just by being indexed, so empty folders are
        // compared too. Anything that is neither folder nor regular file is noted without being
        // opened, because reading a fifo nobody writes to would block the test.
        if (e.is_directory())
            tree[name + "/"];
        else
            tree[name] = e.is_regular_file() ? readFile(e.path()) : "(not a regular file)";
    }
    return tree;
}

// Gives each test its own temporary folder and options that play the showcase. A test changes
// options_ or calls script(), then run(), and looks at out_, err_ and the files under root_/out.
class SessionRun : public ::testing::Test {
protected:
    void SetUp() override {
        startedIn_ = fs::current_path();
        folder_ = std::make_unique<hostsim::TempFolder>("vesk-session-test");
        root_ = folder_->path();
        options_.module = VESK_MODULE_FILE;
        options_.client = VESK_SHOWCASE_FILE;
        options_.script = std::string(VESK_SESSIONS_DIR) + "/showcase.session";
        // The folder is only named here. It does not exist until a run writes it or
        // keepAnOldOutput() makes it.
        options_.output = (root_ / "out").string();
    }
    void TearDown() override {
        // Going back has to come before the temporary folder is released: the output refusals
        // leave the process inside root_/here, and Windows does not remove a folder that is some
        // process's current one.
        fs::current_path(startedIn_);  // the plug-ins' paths may be relative to it (drive Z: under wine)
        folder_.reset();
    }

    // Plays one session in this process and answers its exit status. The runner writes to C
    // streams, so temporary files catch its output. Both texts are replaced by each run, so a test
    // that compares two runs must copy the first one's before it starts the second.
    int run() {
        std::FILE *out = std::tmpfile(), *err = std::tmpfile();
        int status = session::runSession(options_, out, err);
        out_ = readAll(out);
        err_ = readAll(err);
        std::fclose(out);
        std::fclose(err);
        return status;
    }

    // Makes the text the script to play and answers its path, which error messages are expected to
    // begin with. A second call overwrites the first script. The stream is a temporary, so the
    // file is complete and closed before the next statement.
    fs::path script(const std::string &text) {
        fs::path file = root_ / "my.session";
        std::ofstream(file, std::ios::binary) << text;
        options_.script = file.string();
        return file;
    }

    // A failed run leaves the output folder as it was and no staging folder behind.
    void expectNothingWritten() {
        // Means something only after keepAnOldOutput(): "kept" is still there only if the old
        // folder was not replaced, and the old folder has no log, so a log could only come from
        // this run.
        EXPECT_TRUE(fs::exists(root_ / "out" / "kept"));
        EXPECT_FALSE(fs::exists(root_ / "out" / session::kLogFile));
        EXPECT_FALSE(fs::exists(root_ / "out.partial"));
    }
    // The output of an earlier run, with the runner's mark.
    void keepAnOldOutput() {
        // The mark is what allows the runner to replace the folder. Without it a folder with files
        // in it is taken for the user's own and refused, as the row AFolderOfTheUsers shows. An
        // empty mark is enough.
        fs::create_directories(root_ / "out");
        std::ofstream(root_ / "out" / session::kMarkFile) << "";
        std::ofstream(root_ / "out" / "kept") << "from an earlier run";
    }

    fs::path startedIn_;
    // Held by pointer so that TearDown() can release it at a chosen moment, after the current
    // folder has been put back.
    std::unique_ptr<hostsim::TempFolder> folder_;
    fs::path root_;
    session::SessionOptions options_;
    std::string out_, err_;
};

TEST_F(SessionRun, TheShowcasePlaysEveryStepAndWritesFramesIndexAndLog) {
    keepAnOldOutput();
    ASSERT_EQ(run(), 0) << err_;
    fs::path out = root_ / "out";
    EXPECT_FALSE(fs::exists(out / "kept"));  // the folder is replaced as a whole
    EXPECT_TRUE(fs::exists(out / session::kMarkFile));
    std::string log = readFile(out / session::kLogFile);
    std::string index = readFile(out / session::kIndexFile);

    // The host activated the client's command, which asked for the services by name.
    EXPECT_NE(log.find("activate(\"LayoutGeneric\", \"VeskShowcase_SceneBrowser\")"), std::string::npos);
    for (const char *name : {"Vesk_PanelControls", "Vesk_PanelTools", "Vesk_PanelProgress", "Vesk_PanelDraw",
                             "Vesk_RasterDraw"})
        EXPECT_NE(log.find(std::string("global(\"") + name + "\", 0)"), std::string::npos) << name;
    // The progress window was closed twice and the abort question answered no, then yes.
    size_t no = log.find("msgYesNo(\"Rebuild scene\", \"Stop rebuilding the scene?\"");
    // The position of the first question is where the next searches start, so it must exist before
    // they run.
    ASSERT_NE(no, std::string::npos);
    EXPECT_NE(log.find("-> 0", no), std::string::npos);
    // Starting one character later passes over the question just found, so a second one has to
    // follow it.
    EXPECT_NE(log.find("msgYesNo(\"Rebuild scene\"", no + 1), std::string::npos);
    // Both standalone bars are on the panel: the hue bar (horizontal, 200 long) and the
    // brightness bar (vertical, 180 long), each with its own canvas control.
    EXPECT_NE(log.find("addControl(panel 1, \"CanvasControl\", 19, 200, 15, \"\")"), std::string::npos);
    EXPECT_NE(log.find("addControl(panel 1, \"CanvasControl\", 19, 15, 180, \"\")"), std::string::npos);
    // The user closed the browser at the end and the client went.
    EXPECT_NE(log.find("userCloseWindow(panel 1)"), std::string::npos);
    EXPECT_NE(log.find("panelDestroy(panel 1)"), std::string::npos);
    EXPECT_NE(log.find("activate(\"VeskShowcase_SceneBrowser\") -> 0"), std::string::npos);
    // No address leaks into the log.
    EXPECT_EQ(log.find("0x7f"), std::string::npos);

    // Frames are numbered in the order they were taken, with the snapshot's name after the number.
    // Each must be both mentioned in the index and present as a file.
    for (const char *frame : {"01-start.png", "09-lights-only.png", "11-progress.png", "13-after-rebuild.png"}) {
        EXPECT_NE(index.find(frame), std::string::npos) << frame;
        EXPECT_TRUE(fs::exists(out / frame)) << frame;
    }
    EXPECT_NE(out_.find("  at handle 40 of \"Rebuilding scene\": snapshot progress"), std::string::npos)
        << out_;
    // Cuts the output from the last "Frames: " to its end, so this also checks that nothing is
    // printed after that line.
    EXPECT_EQ(out_.substr(out_.rfind("Frames: ")), "Frames: " + options_.output + "\n");
}

// What the host showed goes on the line of the step that was last begun when it showed
// it: the question after a scheduled close on that close's line.
TEST_F(SessionRun, EachStepLineSaysWhatTheHostShowedDuringIt) {
    // The answers stand before the click because the progress window lives inside that click: the
    // closes at its calls 3 and 5, and the questions they raise, all happen before the click is
    // over. The first close is answered no, so the rebuilding goes on to the second.
    script("answer no\n"
           "answer yes\n"
           "at handle 3 of \"Rebuilding scene\": close\n"
           "at handle 5 of \"Rebuilding scene\": close\n"
           "click 560 20\n"
           "snapshot end\n");
    ASSERT_EQ(run(), 0) << err_;
    std::string expected = "  3  line 5   click 560 20  [window \"Rebuilding scene\" created]\n"
                           "  4  line 3   at handle 3 of \"Rebuilding scene\": close  [question \"Rebuild scene\": no]\n"
                           "  5  line 4   at handle 5 of \"Rebuilding scene\": close  [question \"Rebuild scene\": yes]\n"
                           "  6  line 6   snapshot end  -> 01-end.png\n"
                           "6 steps played, 1 frame written, ";
    EXPECT_NE(out_.find(expected), std::string::npos) << out_;
    // The two kinds are counted apart when the script is read, 4 and 2, and together when it has
    // been played, 6.
    EXPECT_NE(out_.find(": 4 steps, 2 scheduled\n"), std::string::npos) << out_;
}

// A menu's answer goes on the line of the press that showed it.
TEST_F(SessionRun, AStepLineSaysWhichMenuItemWasChosen) {
    // Each choice is given before the press that opens the menu, since the menu wants its answer
    // during the press. The releases get no note because nothing is shown in them.
    script("choose 2\n"
           "press 60 20\n"
           "release 60 20\n"
           "choose none\n"
           "press 60 20\n"
           "release 60 20\n");
    ASSERT_EQ(run(), 0) << err_;
    EXPECT_NE(out_.find("  2  line 2   press 60 20  [menu: chose item 2]\n"
                        "  3  line 3   release 60 20\n"
                        "  4  line 4   choose none\n"
                        "  5  line 5   press 60 20  [menu dismissed]\n"),
              std::string::npos)
        << out_;
}

TEST_F(SessionRun, TheLogIsTheSameOnEveryRun) {
    ASSERT_EQ(run(), 0) << err_;
    // The second run replaces the output folder, so the first log has to be read before it.
    std::string first = readFile(root_ / "out" / session::kLogFile);
    ASSERT_EQ(run(), 0) << err_;
    EXPECT_EQ(readFile(root_ / "out" / session::kLogFile), first);
}

TEST_F(SessionRun, EveryExampleSessionPlays) {
    for (const char *name : {"scrollbar", "menu", "list", "progress"}) {
        options_.script = std::string(VESK_SESSIONS_DIR) + "/" + name + ".session";
        // EXPECT and not ASSERT, so that one session that fails does not keep the others from
        // being played.
        EXPECT_EQ(run(), 0) << name << ": " << err_;
        EXPECT_EQ(out_.find("misuse"), std::string::npos) << name << ": " << out_;
    }
}

TEST_F(SessionRun, EachKindOfMisuseIsPrintedOnceWithItsCountAndTheSessionStillPlays) {
    // The hook gets the host before the client uses it, so a test can put the host in the state it
    // needs. Here it reports misuses that no plug-in made.
    options_.prepareHost = [](hostsim::SimHost &host) {
        host.misuse("panelSet", "a misuse made for the test");
        for (int n = 1; n <= 3; ++n) host.misuse("panelGet", "misuse " + std::to_string(n) + " of a kind");
    };
    ASSERT_EQ(run(), 0) << err_;
    // Misuses are grouped by the call they are reported for. The single panelSet one has no count;
    // the three panelGet ones share a line with the text of the first and the number 3.
    const std::string printed = "misuse: panelSet: a misuse made for the test\n"
                                "misuse: panelGet: misuse 1 of a kind (3 times)\n";
    EXPECT_NE(out_.find(printed), std::string::npos) << out_;
    // The text of a later misuse of the same kind must not appear at all.
    EXPECT_EQ(out_.find("misuse 2"), std::string::npos) << out_;
}

// The log file has every call, and the step lines every note, however few calls the host
// keeps in memory.
TEST_F(SessionRun, TheLogFileAndTheStepLinesDoNotDependOnTheLogsWindow) {
    ASSERT_EQ(run(), 0) << err_;
    // Both are copied now because the next run overwrites the folder and out_.
    const std::string log = readFile(root_ / "out" / session::kLogFile), lines = out_;
    // With room for 3 calls nearly all of a session's calls leave the host's memory before it
    // ends, so the runner has to pick up calls and notes while it plays.
    options_.prepareHost = [](hostsim::SimHost &host) { host.log().keep(3); };
    ASSERT_EQ(run(), 0) << err_;
    EXPECT_EQ(readFile(root_ / "out" / session::kLogFile), log);
    // The whole output is compared, the summary line included, so anything printed that differs
    // from run to run would fail here.
    EXPECT_EQ(out_, lines);
}

TEST(ShowcaseActivation, RefusesVersionsOtherThanTwoAndLeavesTheLocalRecord) {
    // Declared before the plug-in that is loaded into it, so it is destroyed after it.
    hostsim::SimHost host;
    std::string error;
    auto showcase = hostsim::Plugin::load(host, VESK_SHOWCASE_FILE, error);
    ASSERT_NE(showcase, nullptr) << error;
    ASSERT_EQ(showcase->otherServers().size(), 1u);
    const hostsim::PluginServer &command = showcase->otherServers()[0];
    // The neighbours of version 2 on both sides, so that a check for "at least" or "at most" 2
    // would not be enough.
    for (int version : {1, 3}) {
        // Cleared so that data starts as null; any other value afterwards would mean the refused
        // activation wrote to the record.
        LWLayoutGeneric local{};
        EXPECT_EQ(command.activate(version, host.global(), &local, showcase->serverData()), AFUNC_BADVERSION)
            << version;
        EXPECT_EQ(local.data, nullptr);
    }
    EXPECT_TRUE(host.log().calls().empty());  // refused before any host call
}

// One way to make a run fail: the name ends the test's name, set changes the options and may add
// files under root, and says is a part of the error. A plain function pointer takes only lambdas
// that capture nothing, so a row gets all it needs through the arguments.
struct BadRun {
    const char *name;
    void (*set)(session::SessionOptions &, const fs::path &root);
    const char *says;
};

// The fixture is already a test class, so the parameter is added through the interface and not
// through TestWithParam, which would bring in a second test base.
class SessionRefusal : public SessionRun, public ::testing::WithParamInterface<BadRun> {};

TEST_P(SessionRefusal, ExitsWithAClearErrorAndWritesNothing) {
    keepAnOldOutput();
    GetParam().set(options_, root_);
    // Taken after set(), so that a file the row made, such as bad.scene, belongs to the expected
    // state.
    auto before = treeOf(root_);
    EXPECT_EQ(run(), 1);
    EXPECT_NE(err_.find(GetParam().says), std::string::npos) << err_;
    expectNothingWritten();
    // Compares names and bytes of everything under the root, which also catches a staging folder
    // left under another name than out.partial.
    EXPECT_EQ(treeOf(root_), before);
}

// Most rows swap one input for an unsuitable one and leave the rest as the working showcase, so
// the error can come only from that input. The messages that name a file are joined with the
// build's own path at compile time.
INSTANTIATE_TEST_SUITE_P(
    Inputs, SessionRefusal,
    ::testing::Values(
        BadRun{"MissingModule", [](session::SessionOptions &o, const fs::path &) { o.module = "/no/such/vesk.so"; },
               "/no/such/vesk.so"},
        BadRun{"ForeignClient",
               [](session::SessionOptions &o, const fs::path &) { o.client = VESK_PLUGIN_NO_DESCRIPTOR; },
               "has no _mod_descrip"},
        BadRun{"ClientAsModule",
               [](session::SessionOptions &o, const fs::path &) { o.module = VESK_SHOWCASE_FILE; },
               "not the Vesk Panels module"},
        BadRun{"ModuleAsClient", [](session::SessionOptions &o, const fs::path &) { o.client = VESK_MODULE_FILE; },
               "no \"LayoutGeneric\" server to start in " VESK_MODULE_FILE},
        BadRun{"CommandNotInTheClient",
               [](session::SessionOptions &o, const fs::path &) { o.command = "VeskShowcase_Other"; },
               "no \"LayoutGeneric\" server named VeskShowcase_Other in " VESK_SHOWCASE_FILE},
        // A command that returns at once, without running the script.
        BadRun{"ClientThatDoesNotLoop",
               [](session::SessionOptions &o, const fs::path &) { o.client = VESK_PLUGIN_CLIENT; },
               "returned before the session ended"},
        BadRun{"ClientWithoutAPanel",
               [](session::SessionOptions &o, const fs::path &) {
                   // The client starts normally and fails only when it asks for its panel. The
                   // runner's error must then pass on the message the client showed.
                   o.prepareHost = [](hostsim::SimHost &host) { host.refusePanels(true); };
               },
               "was not played); it showed the error \"the host could not create the browser panel\""},
        BadRun{"SceneFileWithAnError",
               [](session::SessionOptions &o, const fs::path &root) {
                   std::ofstream(root / "bad.scene", std::ios::binary) << "fps 24\ncamera \"Cam\" zoom -1\n";
                   o.scene = (root / "bad.scene").string();
               },
               "bad.scene:2: zoom must be above 0"},
        BadRun{"MissingPluginFile",
               [](session::SessionOptions &o, const fs::path &) { o.plugins = {"/no/such/stub.so"}; },
               "/no/such/stub.so"}),
    [](const ::testing::TestParamInfo<BadRun> &info) { return std::string(info.param.name); });

TEST_F(SessionRun, AScriptLineThatDoesNotParseIsNamedAndNothingRuns) {
    keepAnOldOutput();
    // The first line is a good step, yet it is not played either: the whole script is read before
    // anything starts.
    fs::path file = script("snapshot start\nclick 10 ten\n");
    EXPECT_EQ(run(), 1);
    EXPECT_NE(err_.find(file.string() + ":2: y must be a whole number"), std::string::npos) << err_;
    EXPECT_EQ(out_, "");  // nothing was loaded
    expectNothingWritten();
}

// Scripts that cannot be played: the error names the file (and the line), and nothing is
// written or removed.
struct BadScript {
    const char *name;
    // May write a script under root or point to something outside it, as the row for the device
    // does.
    fs::path (*make)(const fs::path &root);  // answers the script to play
    const char *says;                        // after "FILE"
};

class SessionScriptRefusal : public SessionRun, public ::testing::WithParamInterface<BadScript> {};

TEST_P(SessionScriptRefusal, NamesTheFileAndLeavesEverythingAsItWas) {
    keepAnOldOutput();
    // The script is made before the tree is recorded, so it counts as part of what must stay.
    options_.script = GetParam().make(root_).string();
    auto before = treeOf(root_);
    EXPECT_EQ(run(), 1);
    // The text follows the path directly, so each row's message begins with its own colon.
    EXPECT_NE(err_.find(options_.script + GetParam().says), std::string::npos) << err_;
    expectNothingWritten();
    EXPECT_EQ(treeOf(root_), before);
}

// Does what the fixture's script() does for rows that cannot reach the fixture, since their
// lambdas capture nothing. Binary mode keeps the size and a NUL byte as given.
fs::path writeScript(const fs::path &root, const std::string &text) {
    std::ofstream(root / "my.session", std::ios::binary) << text;
    return root / "my.session";
}

// The NUL script is built with an explicit length, because a string made from a plain literal
// would end at the NUL. The large one is 1048577 bytes, one more than 1 MiB, and is a single
// comment, so its size is the only reason to refuse it.
INSTANTIATE_TEST_SUITE_P(
    Scripts, SessionScriptRefusal,
    ::testing::Values(
        BadScript{"Folder",
                  [](const fs::path &root) {
                      fs::create_directories(root / "scripts");
                      return root / "scripts";
                  },
                  ": is a folder, not a session script"},
        // Read as a number, "10" and then a NUL would end the number there.
        BadScript{"NulByte",
                  [](const fs::path &root) { return writeScript(root, std::string("click 1 1\nclick 10\0 20\n", 21)); },
                  ":2: a NUL byte"},
        BadScript{"TooLarge",
                  [](const fs::path &root) { return writeScript(root, std::string((1 << 20) + 1, '#')); },
                  ": is larger than the 1 MiB"},
        BadScript{"ScheduledStepThatNeverComes",
                  [](const fs::path &root) {
                      // This script parses and plays. The click at 1 1 opens no progress window,
                      // so the scheduled close is still waiting after 0 of its 2 calls when the
                      // session ends. The error comes that late, and the old output must still be
                      // whole.
                      return writeScript(root, "click 1 1\nat handle 2 of \"Rebuilding scene\": close\n");
                  },
                  ":2: the step was never played: the window \"Rebuilding scene\" had 0 handle() calls, not 2"}
#if !defined(_WIN32)
        ,
        // Neither is read: one never ends, the other never closes.
        BadScript{"Device", [](const fs::path &) { return fs::path("/dev/zero"); }, ": is not a regular file"},
        BadScript{"Fifo",
                  [](const fs::path &root) {
                      // The fifo lies under the root, so treeOf() meets it as well and notes it
                      // without opening it.
                      fs::path fifo = root / "fifo.session";
                      EXPECT_EQ(mkfifo(fifo.c_str(), 0600), 0);
                      return fifo;
                  },
                  ": is not a regular file"}
#endif
        ),
    [](const ::testing::TestParamInfo<BadScript> &info) { return std::string(info.param.name); });

// Outputs that the runner did not write: refused before anything is loaded, and left
// exactly as they were.
struct BadOutput {
    // One output path that must be refused. The path is put in front of the message when the two
    // are compared, so it must appear in the error exactly as it was given.
    const char *name;
    std::string (*make)(const fs::path &root);  // answers --out, run from root/here
    const char *says;
};

class SessionOutputRefusal : public SessionRun, public ::testing::WithParamInterface<BadOutput> {};

TEST_P(SessionOutputRefusal, LeavesTheUsersFilesAsTheyWere) {
    // This folder becomes the current one below, with a file in it that would be lost if the
    // runner replaced the folder or its parent.
    fs::create_directories(root_ / "here");
    std::ofstream(root_ / "here" / "notes.txt") << "the user's";
    options_.output = GetParam().make(root_);
    auto before = treeOf(root_);
    // Entered only after the paths and the tree are made. From here "." is root_/here itself and
    // ".." is the root above it; replacing either would take the current folder away.
    fs::current_path(root_ / "here");
    EXPECT_EQ(run(), 1);
    EXPECT_NE(err_.find(options_.output + ": " + GetParam().says), std::string::npos) << err_;
    // Even the lines about loaded plug-ins are not there, so the check of the output comes before
    // any loading.
    EXPECT_EQ(out_, "");
    EXPECT_EQ(treeOf(root_), before);
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, SessionOutputRefusal,
    ::testing::Values(
        BadOutput{"CurrentFolder", [](const fs::path &) { return std::string("."); }, "holds the current folder"},
        BadOutput{"ParentOfTheCurrentFolder", [](const fs::path &) { return std::string(".."); },
                  "holds the current folder"},
        BadOutput{"AFile",
                  [](const fs::path &root) {
                      // A regular file where the output folder should go: it must not be
                      // overwritten.
                      std::ofstream(root / "report.txt") << "keep me";
                      return (root / "report.txt").string();
                  },
                  "is not a folder"},
        BadOutput{"AFolderOfTheUsers",
                  [](const fs::path &root) {
                      // The folder has a file and no mark, which is what sets it apart from the
                      // output of an earlier run.
                      fs::create_directories(root / "photos");
                      std::ofstream(root / "photos" / "a.png") << "not a frame";
                      return (root / "photos").string();
                  },
                  "the folder exists and was not written by vesk-session"}),
    [](const ::testing::TestParamInfo<BadOutput> &info) { return std::string(info.param.name); });

// NAME.partial belongs to whoever made it: a run stages beside it under another name.
TEST_F(SessionRun, AFolderNamedLikeTheStagingFolderIsLeftAlone) {
    fs::create_directories(root_ / "out.partial");
    std::ofstream(root_ / "out.partial" / "mine") << "the user's";
    // A failing run comes first, to show that cleaning up after a failure does not take the user's
    // folder along.
    script("click 10 ten\n");
    EXPECT_EQ(run(), 1);
    script("snapshot one\n");
    ASSERT_EQ(run(), 0) << err_;
    EXPECT_TRUE(fs::exists(root_ / "out" / session::kIndexFile));
    EXPECT_EQ(readFile(root_ / "out.partial" / "mine"), "the user's");
    // Exactly one entry, "mine": no frame or log was staged in the user's folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(root_ / "out.partial"), fs::directory_iterator()), 1);
    // The other name a run can stage under. It must be gone once the output is in place.
    EXPECT_FALSE(fs::exists(root_ / "out.partial-2"));
    // An empty folder holds nothing to lose: it is used.
    options_.output = (root_ / "empty").string();
    fs::create_directories(root_ / "empty");
    ASSERT_EQ(run(), 0) << err_;
    EXPECT_TRUE(fs::exists(root_ / "empty" / session::kIndexFile));
}

TEST_F(SessionRun, AWindowThatIsNotThereStopsTheSession) {
    keepAnOldOutput();
    fs::path file = script("snapshot start\nwindow \"Nowhere\"\nsnapshot never\n");
    EXPECT_EQ(run(), 1);
    EXPECT_NE(err_.find(file.string() + ":2: no open window is titled \"Nowhere\""), std::string::npos) << err_;
    EXPECT_EQ(out_.find("never"), std::string::npos) << out_;  // the steps after it are not played
    // The frame of "snapshot start" was already taken when the window step failed, so this shows
    // that frames do not reach the output folder before the session has succeeded.
    expectNothingWritten();
}

TEST_F(SessionRun, PointerStepsAndSnapshotsFollowTheChosenWindow) {
    // Two steps wait for the same call and are played in the order of the script. The snapshot has
    // to stand first, while the progress window is still open; the close then ends the rebuilding,
    // because yes was answered beforehand.
    script("answer yes\n"
           "at handle 3 of \"Rebuilding scene\": snapshot progress\n"
           "at handle 3 of \"Rebuilding scene\": close\n"
           "click 560 20\n"
           "idle 2\n"
           "snapshot browser\n");
    ASSERT_EQ(run(), 0) << err_;
    std::string index = readFile(root_ / "out" / session::kIndexFile);
    EXPECT_NE(index.find("01-progress.png"), std::string::npos);
    EXPECT_NE(index.find("window \"Rebuilding scene\""), std::string::npos);
    // No window step was played: after the progress window closed, the last snapshot went back to
    // the browser by itself.
    EXPECT_NE(index.find("window \"Scene Browser\""), std::string::npos);
    std::string log = readFile(root_ / "out" / session::kLogFile);
    // Closed at the third step, answered yes: the rebuild stopped there.
    EXPECT_EQ(log.find("\"Item 4 of 256\""), std::string::npos);
    EXPECT_NE(log.find("\"Item 3 of 256\""), std::string::npos);
}

// A drag presses, moves in as many even steps as it says, the last one onto its end, and
// releases there.
TEST_F(SessionRun, ADragMovesInEvenStepsOntoItsEndAndReleasesThere) {
    // The way is 30 across and 60 down, so each of the 3 moves goes 10 and 20: to 610 320, 620 340
    // and 630 360.
    script("drag 600 300 to 630 360 in 3\n");
    ASSERT_EQ(run(), 0) << err_;
    std::istringstream log(readFile(root_ / "out" / session::kLogFile));
    std::vector<std::string> pointer;
    // Keeps the lines that begin with a pointer call and drops the first argument of each: the
    // name up to the bracket is joined to what follows from the first comma on.
    for (std::string line; std::getline(log, line);)
        if (line.rfind("userPress(", 0) == 0 || line.rfind("userMove(", 0) == 0 || line.rfind("userRelease(", 0) == 0)
            pointer.push_back(line.substr(0, line.find('(')) + line.substr(line.find(", ")));
    EXPECT_EQ(pointer, (std::vector<std::string>{"userPress, 600, 300, 160)", "userMove, 610, 320, 160)",
                                                 "userMove, 620, 340, 160)", "userMove, 630, 360, 160)",
                                                 "userRelease, 630, 360, 32)"}));
}

// A resize step drags the window's frame: the resizable client places its control for
// the size the window took, in the frames too; the showcase's window is not resizable.
TEST_F(SessionRun, AResizeStepSizesAResizablePanelAndItsFramesAndTheOthersStay) {
    options_.client = VESK_RESIZABLE_FILE;
    // The second resize asks for a width below what the window takes: 5 becomes 20, while the
    // height of 60 is kept. The step lines and the frame must both show the size taken, not the
    // size asked for.
    script("snapshot opened\n"
           "resize 320 180\n"
           "snapshot grown\n"
           "resize 5 60\n"
           "snapshot narrowest\n");
    ASSERT_EQ(run(), 0) << err_;
    EXPECT_NE(out_.find("line 2   resize 320 180  [size 320 x 180]\n"), std::string::npos) << out_;
    EXPECT_NE(out_.find("line 4   resize 5 60  [size 20 x 60]\n"), std::string::npos) << out_;
    struct Frame {
        const char *file;
        int w, h;
    };
    // The first frame has the size the window opened with, the other two the sizes printed on the
    // resize lines.
    for (const Frame f : {Frame{"01-opened.png", 240, 120}, Frame{"02-grown.png", 320, 180},
                          Frame{"03-narrowest.png", 20, 60}}) {
        SCOPED_TRACE(f.file);
        hostsim::Canvas frame;
        // A skip leaves the whole test function, so in such a build the checks of the log and of
        // the showcase below are not reached either.
        if (!hostsim::readPng((root_ / "out" / f.file).string(), frame)) GTEST_SKIP() << "this build reads no PNG";
        EXPECT_EQ(frame.width(), f.w);
        EXPECT_EQ(frame.height(), f.h);
        // The picture contains text, so it can match the stored one only when the real font was
        // used to draw it.
        if (std::string(f.file) == "02-grown.png" && hostsim::fontIsReal())
            EXPECT_IMAGE(frame, VESK_TEST_DATA "/images/resized_panel.png");
    }
    std::string log = readFile(root_ / "out" / session::kLogFile);
    // The host's painting first (the control at its old place), then the panel's callback
    // reads the new size and moves the control.
    const size_t resized = log.find("userResize(panel 1, 320, 180) -> 320 x 180\nctlGet(control 1, 5) -> 169\n");
    EXPECT_NE(resized, std::string::npos) << log;
    // The value read from the control goes from 169 to 249. That is the 80 by which the window
    // widened, from 240 to 320, so the control moved along with the edge.
    EXPECT_NE(log.find("panelGet(panel 1, 2) -> 320\npanelGet(panel 1, 3) -> 180\nctlDraw(control 1, 0)\n"
                       "ctlSet(control 1, 0, 248)\nctlSet(control 1, 1, 144)\nctlDraw(control 1, 1)\n"
                       "ctlGet(control 1, 5) -> 249\n",
                       resized),
              std::string::npos)
        << log;

    // The same step on a window of fixed size is no error: the run succeeds and the step's line
    // says that the size stays.
    options_.client = VESK_SHOWCASE_FILE;
    script("resize 320 180\nsnapshot fixed\n");
    ASSERT_EQ(run(), 0) << err_;
    EXPECT_NE(out_.find("line 1   resize 320 180  [not resizable: the size stays]\n"), std::string::npos) << out_;
}

}  // namespace

// ---- Services a client asks for: refusals, stand-ins of the user's, the scene ------------

TEST_F(SessionRun, ARefusedActivationNamesWhatNothingAnsweredAndWritesItsLog) {
    // The module is loaded as usual, but the host answers nothing for this one service, so the
    // client gives up in its activation.
    options_.prepareHost = [](hostsim::SimHost &host) { host.refuseService("Vesk_PanelControls"); };
    EXPECT_EQ(run(), 1);
    EXPECT_NE(err_.find("refused to run: its activation answered 2 (bad global); it showed the error \"the Vesk "
                        "Panels module is not loaded (a Vesk_ service is missing)\"; it asked for services "
                        "nothing answered: \"Vesk_PanelControls\" (its host calls are in "),
              std::string::npos)
        << err_;
    // Unlike the refusals above, this failed run does write its log, because the error sends the
    // reader there for the host calls.
    const std::string log = readFile(root_ / "out" / session::kLogFile);
    EXPECT_NE(log.find("global(\"Vesk_PanelControls\", 0) -> none\n"), std::string::npos) << log;
    // A service of the host's own was answered, so the log tells the refused request from one that
    // worked.
    EXPECT_NE(log.find("global(\"LWPanelServices\", 0) -> host\n"), std::string::npos) << log;
}

TEST_F(SessionRun, AClientWithoutTheModuleRunsOnAStandInFromAnotherPluginFile) {
    options_.client = VESK_PLUGIN_NEEDS_SERVICE;
    // A script with only a comment is valid and has no steps; this client does its work without
    // any.
    script("# nothing for the user to do\n");
    EXPECT_EQ(run(), 1);
    // The bracket right after the quoted name shows that the list ends there.
    EXPECT_NE(err_.find("answered 2 (bad global); it asked for services nothing answered: \"" TEST_STUB_SERVICE "\" ("),
              std::string::npos)
        << err_;  // only the one: Item Info and the messages answered
    EXPECT_NE(readFile(root_ / "out" / session::kLogFile).find("global(\"" TEST_STUB_SERVICE "\", 0) -> none"),
              std::string::npos);

    // The only change for the second run: the same client and script, with one more plug-in file
    // that offers the service.
    options_.plugins = {VESK_PLUGIN_STUB_SERVICE};
    ASSERT_EQ(run(), 0) << err_;
    EXPECT_NE(out_.find("Plug-in " VESK_PLUGIN_STUB_SERVICE ": 1 \"Global\" service\n"), std::string::npos) << out_;
    const std::string log = readFile(root_ / "out" / session::kLogFile);
    EXPECT_NE(log.find("global(\"" TEST_STUB_SERVICE "\", 0) -> plug-in\n"), std::string::npos) << log;
    EXPECT_NE(log.find("msgInfo(\"the stand-in answered 42\", null)"), std::string::npos) << log;
}

TEST_F(SessionRun, TheSceneFileIsWhatTheClientReadsAndTheStepsAnswerItsRequesters) {
    // The client, the scene and the script belong together: the lines expected below come from
    // what this scene holds and what this script answers.
    options_.client = VESK_SCENE_WALK_FILE;
    options_.scene = std::string(VESK_SCENE_WALK_DIR) + "/scene-walk.scene";
    options_.script = std::string(VESK_SCENE_WALK_DIR) + "/scene-walk.session";
    ASSERT_EQ(run(), 0) << err_;
    const std::string log = readFile(root_ / "out" / session::kLogFile);
    // The client reports what it read through message boxes, so the log shows both sides: the
    // user's answers as they went in and the values the client got. The colour 1.0, 0.5, 0.25
    // comes back as 1.000 0.500 0.250, and a cancelled file requester is a null answer that the
    // client sees as result 0.
    for (const char *line : {
             "msgInfo(\"Rendering camera: Shot Camera\", null)",
             "msgInfo(\"Cup (type 0, parent Table): at 0.200 0.800 0.000, world 0.200 0.800 0.000, turned 0.000 "
             "0.000 0.000, scaled 0.500 0.500 0.500\", null)",
             "msgInfo(\"Selected: Cup (flags 1)\", null)\n",
             "msgInfo(\"Interface time 0.500, preview 1 to 120; time info 0.500 at frame 12\", null)",
             "userAnswerFile(\"Scenes/Kitchen v2.lws\")\n", "userAnswerFile(null)\n", "userColor(1.0, 0.5, 0.25)\n",
             "msgInfo(\"Load requester: 1, name Kitchen v2.lws, folder Scenes, file Scenes/Kitchen v2.lws\", null)",
             "msgInfo(\"Save requester: code 0, result 0\", null)",
             "msgInfo(\"Colour picker: code 0, result 1, colour 1.000 0.500 0.250\", null)",
             "msgInfo(\"AddNull is command 1; execute answered 0, evaluate answered 1\", null)",
         })
        EXPECT_NE(log.find(line), std::string::npos) << line;
}
