#pragma once

namespace TicTacToe {
// The game "Tic-Tac-Toe".
void RegisterScene();
}  // namespace TicTacToe
