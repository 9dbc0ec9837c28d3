/*
 * Runs the whole engine in-process from command lines and small scripts, then judges the runs by
 * exit code, captured output, log file and screenshot. The fixture's RunApp and RunScript leave
 * the text in out and err, so check it before the next run. Code 2 means a bad command line, 1 a
 * run that failed, 0 a normal end. Time, Device, Settings and Random are global and can still be
 * read after a run.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "AppFixture.h"
#include "engine/assets/AssetPaths.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"

using namespace engine;
using enginetest::AppTest;

namespace {

// A file that cannot be opened reads as an empty string, so a check that some text is absent also
// holds when no log was written.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(AppTest, BadCommandLinesExitWithUsage) {
  EXPECT_EQ(RunApp({"--help"}), 0);
  EXPECT_NE(out.find("Usage: sunvale"), std::string::npos);
  // Only the first element spells out its type: the list's type is deduced from it, and the other
  // braces convert to it.
  for (std::vector<std::string> bad : {std::vector<std::string>{"--nope"}, {"--frames"}, {"--frames", "x"}}) {
    EXPECT_EQ(RunApp(bad), 2) << bad[0];
    EXPECT_NE(err.find("Usage: sunvale"), std::string::npos);
  }
}

TEST_F(AppTest, AScriptDrivesTheGameAndTakesAScreenshot) {
  std::string shot = (dir / "shots" / "button.png").string();
  // The numbers after wait-scene and expect-log are time limits in seconds; 0 leaves no time to
  // wait. Neighbouring literals join before + is applied, so the path lands right after
  // 'screenshot '.
  int code = RunScript(
      "wait-scene AppTest 1\n"
      "wait-object Button\n"
      "tap 150 140\n"
      "expect-log \"Button tapped at 150 140\" 1\n"
      "drag 120 120 250 180 0.1\n"
      "expect-log \"Button dragged\" 0\n"
      "key W\n"
      "expect-log \"Button key W\" 0.1\n"
      "screenshot " +
          shot +
          "\n"
          "wait 0.5\n",
      {"--log", (dir / "run.log").string()});
  EXPECT_EQ(code, 0) << err;
  std::string png = ReadAll(shot);
  ASSERT_GE(png.size(), 8u);
  // The eight-byte PNG signature. The escape \x89 ends at P, which is not a hex digit.
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  std::string log = ReadAll((dir / "run.log").string());
  EXPECT_NE(log.find("[info] App: starting in scene 'AppTest'"), std::string::npos);
  EXPECT_NE(log.find("[info] Button tapped at 150 140"), std::string::npos);
}

TEST_F(AppTest, FailingCommandsNameTheirLineAndExitOne) {
  struct Case {
    const char* script;
    const char* error;
  };
  const Case cases[] = {
      {"wait 0\nfly away\nwait x\n", "script:2: unknown command 'fly'\nscript:3: wait must be seconds"},
      {"wait 0\ntap Nobody\n", "script:2: no active object 'Nobody'"},
      {"wait-scene Second 0.5\n", "script:1: timed out after 0.5 s waiting for scene 'Second'"},
      {"wait-object Ghost 0.25\n", "script:1: timed out after 0.25 s waiting for an active object 'Ghost'"},
      {"expect-log \"never said\" 0.1\n", "script:1: no log line containing 'never said' within 0.1 s"},
      {"# tapped only once\nwait-scene AppTest\ntap 150 140\nexpect-log tapped "
       "1\nexpect-log tapped 0.2\n",
       "script:5: no log line containing 'tapped'"},
      {"screenshot /dev/null/x.png\n", "script:1: could not write the screenshot /dev/null/x.png"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RunScript(c.script), 1) << c.script;
    EXPECT_NE(err.find(c.error), std::string::npos) << "got: " << err;
  }
  // Syntax errors stop the run before the game starts.
  EXPECT_EQ(RunScript("quit\nbogus\n", {"--log", (dir / "early.log").string()}), 1);
  EXPECT_EQ(ReadAll((dir / "early.log").string()).find("starting in scene"), std::string::npos);
  // The command line itself is well formed, so a script that cannot be read ends with 1 and not 2.
  EXPECT_EQ(RunApp({"--headless", "--script", (dir / "missing.txt").string(), "--scene", "AppTest"}), 1);
  EXPECT_NE(err.find("script: cannot read the script"), std::string::npos);
}

TEST_F(AppTest, RunsEndByQuitByFrameCountOrAtTheScriptsEnd) {
  // `quit` ends at once, with 0, whatever follows.
  EXPECT_EQ(RunScript("wait 0.1\nquit\ntap Nobody\n"), 0);
  // A wait can end only on a frame, so it may overshoot by up to one frame of 1/60 s; 1e-6 is room
  // for rounding.
  EXPECT_NEAR(Time::realtimeAsDouble, 0.1, 1.0 / 60 + 1e-6);
  EXPECT_EQ(RunScript("wait 0.2\n"), 0);
  // 0.2 and not 0.3: the clock starts from zero again in a new run.
  EXPECT_NEAR(Time::realtimeAsDouble, 0.2, 1.0 / 60 + 1e-6);
  EXPECT_EQ(RunApp({"--headless", "--scene", "AppTest", "--frames", "7", "--fixed-dt", "0.05"}), 0);
  EXPECT_EQ(Time::frameCount, 7);
  EXPECT_NEAR(Time::realtimeAsDouble, 0.35, 1e-9);
  // --frames caps a script that would run longer.
  EXPECT_EQ(RunScript("wait 10\n", {"--frames", "3"}), 0);
  EXPECT_EQ(Time::frameCount, 3);
}

TEST_F(AppTest, ADataFolderThatCannotBeWrittenEndsTheStartNamingItAndWhy) {
  const std::string file = Write("file.txt", "a plain file");
  struct Case {
    std::string folder, reason;
  };
  // Folders no one can write, root included.
  const Case cases[] = {{file, "Not a directory"}, {file + "/data", "Not a directory"}};
  for (const Case& c : cases) {
    const std::string log = (dir / "run.log").string();
    EXPECT_EQ(RunApp({"--headless", "--scene", "Second", "--frames", "1", "--data-dir", c.folder, "--log", log}), 1)
        << c.folder;
    EXPECT_NE(err.find("cannot write to the data folder " + c.folder + ": " + c.reason), std::string::npos) << err;
    // The folder is checked before the scene is built, so the scene's own line must not reach the
    // log.
    EXPECT_EQ(ReadAll(log).find("second scene built"), std::string::npos);
  }
  // A folder that can be written is made, and nothing is left in it.
  const std::string fresh = (dir / "new" / "data").string();
  EXPECT_EQ(RunApp({"--headless", "--scene", "Second", "--frames", "1", "--data-dir", fresh}), 0) << err;
  EXPECT_TRUE(std::filesystem::is_directory(fresh));
  EXPECT_TRUE(std::filesystem::is_empty(fresh));
}

TEST_F(AppTest, DevelopmentKeysAnswerHeadlessAndWithTheirFlagButNotInAPlayersWindow) {
  // The scene logs the setting while it is being built, because after the run it is off again and
  // could not be told apart.
  SceneRegistry::Instance().Register(
      "Keys", [](Scene&) { Log::Info(std::string("development keys ") + (App::devKeys() ? "on" : "off")); });
  struct Case {
    std::vector<std::string> args;
    const char* said;
  };
  const Case cases[] = {
      {{"--headless"}, "development keys on"},
      {{}, "development keys off"},
      {{"--dev-keys"}, "development keys on"},
  };
  for (const Case& c : cases) {
    const std::string log = (dir / "keys.log").string();
    std::vector<std::string> args = {"--scene", "Keys", "--frames", "2", "--window", "320x180", "--log", log};
    args.insert(args.end(), c.args.begin(), c.args.end());
    EXPECT_EQ(RunApp(args), 0) << err;
    EXPECT_NE(ReadAll(log).find(c.said), std::string::npos) << ReadAll(log);
    EXPECT_FALSE(App::devKeys());  // the run took its setting with it
  }
}

TEST_F(AppTest, StartSceneAssetsAndDeviceSettings) {
  EXPECT_EQ(RunApp({"--headless", "--scene", "Nowhere", "--frames", "1"}), 1);
  EXPECT_NE(err.find("unknown scene 'Nowhere'; registered scenes: AppTest, Second"), std::string::npos) << err;
  // Passing false leaves the test scenes unregistered, so without --scene there is nothing to
  // start in.
  EXPECT_EQ(RunApp({"--headless", "--frames", "1"}, false), 1);
  EXPECT_NE(err.find("no start scene is registered"), std::string::npos) << err;
  SceneRegistry::Instance().Register("Demo", [](Scene&) { Log::Info("demo built"); });
  EXPECT_EQ(RunApp({"--headless", "--frames", "2", "--log", (dir / "demo.log").string()}, false), 0);
  EXPECT_NE(ReadAll((dir / "demo.log").string()).find("demo built"), std::string::npos);

  std::string data = (dir / "data").string();
  EXPECT_EQ(RunApp({"--headless", "--scene", "Second", "--frames", "1", "--data-dir", data, "--locale", "fa", "--seed",
                    "99"}),
            0);
  EXPECT_EQ(Device::dataFolder(), data);
  EXPECT_EQ(Device::locale(), "fa");
  EXPECT_EQ(Settings::path(), AssetPaths::Resolve("data/settings.json"));
  // Drawn before InitState, or it would show the new seed and not the state the run left behind.
  // The range is wide enough that two different states are very unlikely to give the same number.
  int afterRun = Random::Range(0, 1 << 30);
  Random::InitState(99);
  EXPECT_EQ(Random::Range(0, 1 << 30),
            afterRun);  // the run drew nothing after seeding
  // Device still holds the folder and locale of the run above; they must not carry over into what
  // follows.
  Device::Reset();

  std::string settings = Write("settings.json", "{}");
  EXPECT_EQ(RunApp({"--headless", "--scene", "Second", "--frames", "1", "--settings", settings}), 0);
  EXPECT_EQ(Settings::path(), settings);
  // A settings file named on the command line must exist; there is no falling back on the default
  // one checked above.
  EXPECT_EQ(RunApp({"--headless", "--scene", "Second", "--settings", (dir / "none.json").string()}), 1);
  EXPECT_NE(err.find("cannot find the settings file"), std::string::npos);

  std::vector<std::string> args = {"sunvale", "--headless", "--frames", "1", "--scene", "AppTest"};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  ::testing::internal::CaptureStderr();
  // Called directly and not through RunApp, so that the search for the assets starts from dir,
  // which holds none.
  int code = App::Run(static_cast<int>(args.size()), argv.data(), enginetest::RegisterTestScenes, dir.string());
  err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 1);
  EXPECT_NE(err.find("cannot find the assets folder near " + dir.string()), std::string::npos) << err;
}

}  // namespace
