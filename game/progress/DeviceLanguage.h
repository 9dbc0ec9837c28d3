#pragma once
// Which of the game's languages a new profile starts in, from what the
// device reports: its system language by name ("Spanish", "Unknown", ...)
// and its culture name ("es-MX"). Culture names match exactly, case and all.
#include <string>
#include <string_view>

namespace DeviceLanguage {

std::string CodeFor(std::string_view systemLanguage, std::string_view cultureName);

}  // namespace DeviceLanguage
