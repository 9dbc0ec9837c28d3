#include "game/games/puzzle/TicTacToe/Scene.h"

namespace TicTacToe {
void RegisterScene() {}
}  // namespace TicTacToe
