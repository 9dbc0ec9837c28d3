#pragma once
// Display names of the language codes, each written in its own language as
// the language screen shows it.
#include <map>
#include <string>

namespace Lumora {

class Dict {
 public:
  // Code to name. "ru" starts with a Latin capital P (the rest is Cyrillic),
  // and "fa" has no entry: both as shipped, and other code compares them.
  static const std::map<std::string, std::string> lenguages;

  // The name, or "Missing" for a code without an entry.
  static std::string FromCode(const std::string& code);
};

}  // namespace Lumora
