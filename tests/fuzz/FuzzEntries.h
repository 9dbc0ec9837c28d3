#pragma once
// One entry per fuzzed reader. Each takes raw bytes, runs the real reader on
// them and checks what must hold for any input; it returns what went wrong,
// or an empty string. The libFuzzer programs abort on a non-empty answer and
// the normal test suite replays every corpus and finding file through them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

using Entry = std::string (*)(const std::uint8_t* data, std::size_t size);

std::string Nrbf(const std::uint8_t* data, std::size_t size);
std::string Profile(const std::uint8_t* data, std::size_t size);
std::string Settings(const std::uint8_t* data, std::size_t size);
std::string Script(const std::uint8_t* data, std::size_t size);
std::string Skeleton(const std::uint8_t* data, std::size_t size);
std::string Animation(const std::uint8_t* data, std::size_t size);
std::string RemoteConfigJson(const std::uint8_t* data, std::size_t size);
std::string CrossPromoXml(const std::uint8_t* data, std::size_t size);
std::string Picture(const std::uint8_t* data, std::size_t size);

struct Target {
  std::string_view name;  // also the folder of its corpus and findings
  Entry entry;
};

inline const std::vector<Target>& Targets() {
  static const std::vector<Target> targets = {
      {"nrbf", Nrbf},
      {"profile", Profile},
      {"settings", Settings},
      {"script", Script},
      {"skeleton", Skeleton},
      {"animation", Animation},
      {"remote_config", RemoteConfigJson},
      {"crosspromo_feed", CrossPromoXml},
      {"picture", Picture},
  };
  return targets;
}

}  // namespace fuzz
