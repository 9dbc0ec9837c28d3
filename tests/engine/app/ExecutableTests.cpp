// Runs the built game executable, found next to the tests' folder. Skipped
// when it has not been built. Every run gets the test's own data folder, and
// its home is a folder of the test's too, so a run that fell back on the
// player's data folder is caught and touches nobody's profile.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

class ExecutableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char* base = SDL_GetBasePath();
    ASSERT_NE(base, nullptr);
    exe = fs::path(base).parent_path().parent_path() / "sunvale";
    SDL_free(base);
    if (!fs::is_regular_file(exe)) GTEST_SKIP() << "no executable at " << exe;
    dir = fs::temp_directory_path() /
          ("sunvale-exe-test-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir / "home");
  }
  void TearDown() override {
    std::error_code ec;
    if (dir.empty()) return;
    EXPECT_FALSE(fs::exists(dir / "home" / ".local" / "share" / "Lumora", ec))
        << "a run wrote into the player's data folder";
    fs::remove_all(dir, ec);
  }
  std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Exit status of the executable with these arguments; its stderr in `err`.
  int Run(const std::string& args) {
    const std::string home = (dir / "home").string();
    std::string command = "HOME=\"" + home + "\" XDG_DATA_HOME=\"" + home + "/.local/share\" \"" + exe.string() +
                          "\" --data-dir \"" + (dir / "data").string() + "\" " + args + " >\"" +
                          (dir / "out.txt").string() + "\" 2>\"" + (dir / "err.txt").string() + "\"";
    int status = std::system(command.c_str());
    err = Read(dir / "err.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Script(const std::string& text) {
    fs::path p = dir / "script.txt";
    std::ofstream(p) << text;
    return "--headless --script \"" + p.string() + "\"";
  }

  fs::path exe, dir;
  std::string err;
};

TEST_F(ExecutableTest, ExitCodesFollowTheCommandLineAndTheScript) {
  EXPECT_EQ(Run("--help"), 0);
  EXPECT_NE(Read(dir / "out.txt").find("--headless"), std::string::npos);
  EXPECT_EQ(Run("--frames"), 2);
  EXPECT_NE(err.find("Usage:"), std::string::npos);
  // A script that fails while running exits with 1, apart from the 2 for a bad command line above.
  EXPECT_EQ(Run(Script("wait 0\nwait-object NoSuchThing 0.05\n")), 1);
  EXPECT_NE(err.find("script:2: timed out after 0.05 s waiting for an active object 'NoSuchThing'"), std::string::npos)
      << err;
}

TEST_F(ExecutableTest, AHeadlessScriptWritesAScreenshot) {
  fs::path shot = dir / "start.png";
  ASSERT_EQ(Run(Script("wait 0.2\nscreenshot " + shot.string() + "\n")), 0) << err;
  std::string png = Read(shot);
  ASSERT_GE(png.size(), 8u);
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
}

}  // namespace
