#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/Boot.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/render/DisplayLoss.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/GameProcess.h"

namespace {
// Loses the display from inside a frame, as Xlib reports it from the middle of one of SDL's calls, and writes the
// store in the same frame after the loss.
class DisplayCutter : public Component {
public:
    int framesLeft = 3;
    void Update() override {
        if (--framesLeft != 0) return;
        DisplayLoss::Report();
        PlayerPrefs::SetInt("writtenAfterTheLoss", 1);
    }
};

// The process id keeps test programs running side by side apart, and the name keeps the tests of
// one program apart. Only the path is built; nothing is created.
std::string TempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("brimly-boot-" + std::to_string(getpid()) + "-" + name)).string();
}
}  // namespace

TEST(BootTest, AScriptedBackKeyOnTheMenuAsksAndYesEndsTheRun) {
    std::string script = TempPath("back.script");
    // The quit question's "Yes" is the left button of the alert's row.
    std::ofstream(script) << "# the menu asks on the back key\n30 back\n70 down 346 1160\n71 up 346 1160\n";
    Boot::Options o;
    o.headless = true;
    o.dataDir = TempPath("data");
    o.script = script;
    ASSERT_TRUE(Boot::Init(o));
    int frames = 0;
    // The limit of 200 frames ends the loop even if the question is never answered, and the upper
    // bound below then fails instead of the test hanging.
    while (!Boot::Finished() && frames < 200) {
        Boot::RunFrame();
        ++frames;
    }
    // The back key comes at frame 30 and the release on "Yes" at frame 71, so an end before that
    // would mean the question was skipped.
    EXPECT_GT(frames, 71) << "the back key alone does not end the run";
    EXPECT_LT(frames, 71 + 30) << "\"Yes\" ends it once the alert has slid out";
    // The run is shut down before its data folder is deleted.
    Boot::Shutdown();
    std::filesystem::remove_all(o.dataDir);
    std::filesystem::remove(script);
}

TEST(BootTest, PrefsSetOnTheCommandLineSurviveAndABadStoreStartsFresh) {
    std::string dir = TempPath("prefs");
    // Clears anything left under the same path, since a stored value from before would show up in
    // the exact dump below.
    std::filesystem::remove_all(dir);
    auto [out1, rc1] =
        RunGame("--headless --frames 2 --set-pref totalStar=7 --set-pref color=#FF8000 --dump-prefs --data-dir " + dir);
    EXPECT_EQ(rc1, 0);
    // The first run also stores the sound manager's two switches.
    EXPECT_EQ(out1, "color=#FF8000\nsettingMusic=1\nsettingSFX=1\ntotalStar=7\n");
    // Sets nothing itself, so the same dump can only come from what the first run stored.
    auto [out2, rc2] = RunGame("--headless --frames 2 --dump-prefs --data-dir " + dir);
    EXPECT_EQ(out2, out1);
    // Replaces the whole store with plain text. The next run must still end with status 0, with
    // the two values from the first command line gone.
    std::ofstream(dir + "/prefs.db", std::ios::trunc) << "this is no database";
    auto [out3, rc3] = RunGame("--headless --frames 2 --dump-prefs --data-dir " + dir);
    EXPECT_EQ(rc3, 0);
    EXPECT_EQ(out3, "settingMusic=1\nsettingSFX=1\n") << "a fresh store is a first run again";
    std::filesystem::remove_all(dir);
}

TEST(BootTest, CommandLineAndScriptErrorsAreReported) {
    struct Case {
        std::vector<const char*> args;
        bool ok;
    };
    const Case cases[] = {
        {{"brimly", "--headless", "--frames", "120", "--size", "540x960", "--screenshot", "3:/tmp/x.png"}, true},
        {{"brimly", "--frames", "many"}, false},
        {{"brimly", "--size", "big"}, false},
        {{"brimly", "--set-pref", "novalue"}, false},
        {{"brimly", "--screenshot", "0:x.png"}, false},
        {{"brimly", "--bogus"}, false},
        {{"brimly", "--verify-levels", "1-3"}, false},  // the level tools are their own program
    };
    for (const Case& c : cases) {
        Boot::Options o;
        std::string err;
        std::vector<char*> argv;
        for (auto* a : c.args) argv.push_back(const_cast<char*>(a));
        EXPECT_EQ(Boot::ParseArgs((int)argv.size(), argv.data(), o, err), c.ok) << c.args.back() << ": " << err;
    }
    std::vector<ScriptEvent> ev;
    std::string err;
    EXPECT_TRUE(InputScript::Parse(
        "1 down 10 20\n2 move 11 21\n# c\n\n3 up 11 21\n4 back\n5 key F5\n6 press Board/CloseButton\n7 quit\n", ev,
        err));
    ASSERT_EQ(ev.size(), 7u);
    EXPECT_EQ(ev[5].kind, ScriptEvent::Press);
    EXPECT_EQ(InputScript::Format(ev[5]), "6 press Board/CloseButton");
    EXPECT_FALSE(InputScript::Parse("1 down 10\n", ev, err));
    EXPECT_NE(err.find("line 1"), std::string::npos);
    EXPECT_FALSE(InputScript::Parse("x quit\n", ev, err));
    EXPECT_TRUE(InputScript::Parse("1 down 10 20 # pressed\n2 quit # end\n", ev, err)) << err;
    for (const char* bad : {"1 quit\n2 down 10 20 junk\n", "1 quit\n2 up 10 20x\n", "1 quit\n2 back now\n",
                            "1 quit\n99999999999999999999 quit\n", "1 quit\n2 move nan 3\n", "1 quit\n2 key \x01\x02\n",
                            "1 quit\n2 text\n", "1 quit\n2 press\n", "1 quit\n2 press Two Names\n"}) {
        EXPECT_FALSE(InputScript::Parse(bad, ev, err)) << bad;
        EXPECT_NE(err.find("line 2"), std::string::npos) << err;
    }  // A key with modifiers and typed text read back as written; the text keeps its spaces and signs.
    const std::string chords = "5 key Ctrl+Shift+Z\n6 text Spill over # not a comment\n";
    ev.clear();
    ASSERT_TRUE(InputScript::Parse(chords, ev, err)) << err;
    ASSERT_EQ(ev.size(), 2u);
    EXPECT_EQ(InputScript::Format(ev[0]) + "\n" + InputScript::Format(ev[1]) + "\n", chords);
    unsigned mods = 0;
    EXPECT_EQ(Input::KeyFromName(ev[0].key, &mods), KeyCode::Z);
    EXPECT_EQ(mods, (unsigned)(kModCtrl | kModShift));
    EXPECT_EQ(Input::KeyName(KeyCode::Z, mods), "Ctrl+Shift+Z");
    EXPECT_EQ(ev[1].kind, ScriptEvent::Text);
}

// A script that does not read ends the run at once with status 2 (the run would otherwise never end
// without --frames).
TEST(BootTest, ABadScriptIsAnErrorAndTheRunEnds) {
    std::string script = TempPath("bad.script");
    std::ofstream(script) << "10 down 5 5\n20 wiggle\n";
    std::string dir = TempPath("badscript");
    // The frame limit stops the run even if the bad script were accepted, so a failure shows as a
    // wrong status and not as a hang.
    auto run = RunGame("--headless --frames 600 --data-dir '" + dir + "' --script '" + script + "'");
    EXPECT_EQ(run.status, 2);
    std::filesystem::remove_all(dir);
    std::filesystem::remove(script);
}

// --dump-prefs keeps one key=value a line whatever the stored text holds.
TEST(BootTest, DumpedPrefsEscapeLineEndsAndControlCharacters) {
    std::string dir = TempPath("dump");
    // The shell's printf turns the escapes into a real line end, a tab, the byte 1 and one
    // backslash, so the game receives the raw characters.
    auto run = RunGame("--headless --frames 1 --dump-prefs --data-dir '" + dir +
                       "' --set-pref \"note=$(printf 'a\\nb\\tc\\001d\\\\e')\"");
    // The dump is sorted by key, which puts note ahead of the sound switches and makes it the
    // first line.
    EXPECT_EQ(run.out.rfind("note=a\\nb\\tc\\x01d\\\\e\n", 0), 0u) << run.out;
    std::filesystem::remove_all(dir);
}

// Without its asset package the game has nothing to show: it says so and ends with a failure status.
TEST(BootTest, AMissingPackageEndsTheRunWithAFailure) {
    std::string dir = TempPath("nopackage");
    // The package path points into the test's own folder, where no package is ever put.
    auto run = RunGame("--headless --frames 5 --data-dir '" + dir + "' --assets '" + dir + "/missing.assets'");
    EXPECT_NE(run.status, 0);
    std::filesystem::remove_all(dir);
}

// A display lost in the middle of a frame, on the level list with its pictures being decoded and the ad networks'
// threads answering on the clock, ends the run at the end of that frame as a quit does: the store keeps every write,
// the frame's own too, the log says what happened and the exit status says the run failed. The next run of the same
// folder starts and ends as any run.
TEST(BootTest, ALostDisplayEndsTheRunAsAQuitWithAFailureStatus) {
    Boot::Options o;
    o.headless = true;
    o.dataDir = TempPath("lostdisplay");
    o.startScene = "ChooseLevel";
    o.prefs = {{"totalStar", "7"}};
    o.adSim = {"delivery=free", "fill=1", "latency=1"};
    Debug::ClearCaptured();
    ASSERT_TRUE(Boot::Init(o));
    GameObject::Create("DisplayCutter")->AddComponent<DisplayCutter>();
    int frames = 0;
    while (!Boot::Finished() && frames < 100) {
        Boot::RunFrame();
        ++frames;
    }
    EXPECT_EQ(frames, 3) << "the run ends with the frame that lost the display";
    Boot::Shutdown();
    EXPECT_EQ(Boot::ExitStatus(), 1);
    EXPECT_TRUE(Debug::Contains("lost the connection to the display"));

    ASSERT_TRUE(PlayerPrefs::Open(o.dataDir + "/prefs.db"));
    EXPECT_EQ(PlayerPrefs::GetInt("totalStar"), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("writtenAfterTheLoss"), 1);
    PlayerPrefs::Close();

    o.prefs.clear();
    o.frames = 5;
    ASSERT_TRUE(Boot::Init(o));
    while (!Boot::Finished()) Boot::RunFrame();
    Boot::Shutdown();
    EXPECT_EQ(Boot::ExitStatus(), 0) << "a loss is forgotten when the next run starts";
    std::filesystem::remove_all(o.dataDir);
}
