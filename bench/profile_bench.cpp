// Cost of one profile save (serialise, write, flush to disk, rename) for a
// full profile: every game won and unlocked, every sticker placed.
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "game/progress/User.h"
#include "game/progress/UserFile.h"

// Mean time is not used: the saves are timed one by one and the middle one is printed.
int main() {
  // mkdtemp overwrites the six X's in place, so this has to be a writable string, and it holds the
  // real folder path afterwards.
  std::string pattern = (std::filesystem::temp_directory_path() / "sunvale-profile-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    std::perror("mkdtemp");
    return 1;
  }
  const std::filesystem::path folder = pattern;
  const std::filesystem::path file = UserFile::PathIn(folder, "Sunvale");

  User user;
  for (int i = 0; i < 26; ++i) {
    user.gamesCompleted.push_back("Game" + std::to_string(i));
    user.gamesUnlocked.push_back("Game" + std::to_string(i));
  }
  user.stickersUnblocked = Stickers::kStickerCount;
  user.stickerPlaced.assign(Stickers::kStickerCount, true);

  constexpr int kRuns = 101;
  std::vector<double> micros;
  bool ok = UserFile::Save(file, user);  // warm-up: creates the folder
  // The first failed save ends the loop. The median below is reached only when ok is still true,
  // so micros then holds all 101 samples.
  for (int i = 0; i < kRuns && ok; ++i) {
    user.starsAmount = i;
    auto start = std::chrono::steady_clock::now();
    ok = UserFile::Save(file, user);
    micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  // Removed before ok is looked at, so a failed run cleans up too.
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  if (!ok) return 1;

  // Puts the median at index 50, with 50 samples on either side, without a full sort.
  std::nth_element(micros.begin(), micros.begin() + kRuns / 2, micros.end());
  std::printf("profile_save_cost: %.0f us\n", micros[kRuns / 2]);
  return 0;
}
