#pragma once

namespace Dentist {
// The game "Dentist".
void RegisterScene();
}  // namespace Dentist
