/*
 * Holds the fixed table of language names and looks them up by code. Codes must match exactly, so
 * "EN" or "pt-BR" gives "Missing".
 */
#include "game/services/Dict.h"

namespace Lumora {

const std::map<std::string, std::string> Dict::lenguages = {
    {"en", "ENGLISH"},
    {"pt", "PORTUGUÊS"},
    {"de", "DEUTSCH"},
    {"fr", "FRANÇAIS"},
    {"ru", "P\u0443\u0441\u0441\u043A\u0438\u0439"},  // Latin "P", then Cyrillic "усский"
    {"it", "ITALIANO"},
    {"es", "ESPAÑOL"},
    {"la", "ESPAÑOL LATINO"},
    {"ko", "한국어"},
};

std::string Dict::FromCode(const std::string& code) {
  auto it = lenguages.find(code);
  return it == lenguages.end() ? std::string("Missing") : it->second;
}

}  // namespace Lumora
