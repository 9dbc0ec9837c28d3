// Crash-safety helper: loads the profile from DATA_DIR through ManagerUser,
// then adds stars one at a time, saving after each as the jackpot does, for
// ever. After every save that returned it writes the balance as a line on
// stdout, so whoever kills it knows what was saved. Every 7th balance also
// wins a game, so the file changes size as it grows.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Device.h"
#include "game/progress/ManagerUser.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DATA_DIR\n", argv[0]);
    return 2;
  }
  engine::Log::SetQuiet(true);
  engine::Device::SetDataFolder(argv[1]);
  engine::Runtime run;  // the profile in memory belongs to an engine run
  User& user = ManagerUser::DataLoad();
  for (;;) {
    ++user.starsAmount;
    if (user.starsAmount % 7 == 0) user.gamesCompleted.push_back("Game" + std::to_string(user.starsAmount));
    if (!ManagerUser::DataSave()) return 1;
    const std::string line = std::to_string(user.starsAmount) + "\n";
    if (write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return 1;
  }
}
