#pragma once

namespace Teeth {
// The game "Teeth": brushing Nutmeg's teeth.
void RegisterScene();
}  // namespace Teeth
