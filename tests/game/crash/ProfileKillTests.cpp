// A child saving the profile star by star is killed with SIGKILL at seeded
// random moments; after each kill the profile must load, whole, with a
// balance that was saved.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/progress/UserFile.h"

namespace {

namespace fs = std::filesystem;

struct Child {
  pid_t pid = -1;
  int out = -1;  // read end of its stdout
};

Child Spawn(const fs::path& dataDir) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], STDOUT_FILENO);
    close(fds[0]);
    close(fds[1]);
    execl(SUNVALE_PROFILE_SAVER, SUNVALE_PROFILE_SAVER, dataDir.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  return {pid, fds[0]};
}

// Reads whole lines from the child; the last complete balance it reported, or
// `last` when none came. False at end of stream.
bool ReadBalances(int fd, std::string& pending, int& last, int& count) {
  char buffer[512];
  ssize_t n = read(fd, buffer, sizeof buffer);
  if (n < 0 && errno == EINTR) return true;
  if (n <= 0) return false;
  pending.append(buffer, static_cast<size_t>(n));
  size_t end;
  while ((end = pending.find('\n')) != std::string::npos) {
    last = std::stoi(pending.substr(0, end));
    ++count;
    pending.erase(0, end + 1);
  }
  return true;
}

int GamesWonUpTo(int from, int to) {
  int won = 0;
  for (int s = from + 1; s <= to; ++s) won += s % 7 == 0;
  return won;
}

TEST(ProfileKill, EveryKillLeavesASavedBalance) {
  constexpr int kKills = 300;
  // A kill leaves the page cache as it was, so a folder in memory shows the
  // same thing as a disk without waiting for its flushes.
  std::error_code ec;
  const fs::path base = fs::is_directory("/dev/shm", ec) && access("/dev/shm", W_OK) == 0 ? fs::path("/dev/shm")
                                                                                          : fs::temp_directory_path();
  std::string pattern = (base / "sunvale-kill-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path dataDir = pattern;
  const fs::path file = UserFile::PathIn(dataDir, "Sunvale");
  engine::Random::InitState(20240611);

  const int start = User{}.starsAmount;  // the first child starts a new profile
  int saved = start;                     // the balance on disk after the previous kill
  for (int kill = 0; kill < kKills; ++kill) {
    Child child = Spawn(dataDir);
    ASSERT_GT(child.pid, 0);
    // Let it get some saves done (a kill during start-up proves little),
    // then kill it a random moment later, mostly in the middle of a save.
    const int savesFirst = engine::Random::Range(1, 6);
    std::string pending;
    int last = saved, count = 0;
    while (count < savesFirst && ReadBalances(child.out, pending, last, count)) {
    }
    ASSERT_GE(count, savesFirst) << "the saver stopped before saving, kill " << kill;
    usleep(static_cast<useconds_t>(engine::Random::Range(0, 1500)));
    ::kill(child.pid, SIGKILL);
    while (ReadBalances(child.out, pending, last, count)) {
    }
    close(child.out);
    int status = 0;
    waitpid(child.pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "kill " << kill;

    UserFile::LoadResult loaded = UserFile::Load(file);
    ASSERT_EQ(loaded.status, UserFile::Status::Loaded) << "kill " << kill << ": " << loaded.error;
    const int stars = loaded.user.starsAmount;
    // The last reported save is on disk, or the one after it, whose rename
    // finished before the kill but whose report did not.
    EXPECT_TRUE(stars == last || stars == last + 1) << "kill " << kill << ": " << stars << " after " << last;
    EXPECT_EQ(static_cast<int>(loaded.user.gamesCompleted.size()), GamesWonUpTo(start, stars)) << "kill " << kill;
    EXPECT_EQ(loaded.user.stickerPlaced.size(), 115u);
    if (::testing::Test::HasFailure()) break;
    saved = stars;
  }
  EXPECT_FALSE(fs::exists(fs::path(file).concat(std::string(UserFile::kBadSuffix))));
  fs::remove_all(dataDir, ec);
}

}  // namespace
