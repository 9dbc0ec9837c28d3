// Every seed and every input the fuzzers ever found a fault with, replayed
// through the same entries the fuzz programs run (tests/fuzz).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/fuzz/FuzzEntries.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  if (fs::is_directory(folder))
    for (const auto& e : fs::directory_iterator(folder))
      if (e.is_regular_file()) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<std::uint8_t> Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FuzzReplay : public ::testing::TestWithParam<fuzz::Target> {};

TEST_P(FuzzReplay, SeedsAndFindingsPass) {
  const fs::path root = fs::path(SUNVALE_SOURCE_DIR) / "tests" / "fuzz";
  const std::string name(GetParam().name);
  std::vector<fs::path> files = FilesIn(root / "corpus" / name);
  ASSERT_FALSE(files.empty()) << "no seed corpus for " << name;
  for (const fs::path& f : FilesIn(root / "findings" / name)) files.push_back(f);
  for (const fs::path& f : files) {
    const std::vector<std::uint8_t> bytes = Bytes(f);
    EXPECT_EQ(GetParam().entry(bytes.data(), bytes.size()), "") << f;
  }
}

// Degenerate inputs every reader must take: nothing, one byte, a lone brace.
TEST_P(FuzzReplay, TinyInputsPass) {
  const std::vector<std::vector<std::uint8_t>> inputs = {{}, {0}, {'{'}, {0xFF, 0xFF}, {'1', '['}};
  for (const auto& bytes : inputs) EXPECT_EQ(GetParam().entry(bytes.data(), bytes.size()), "");
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzReplay, ::testing::ValuesIn(fuzz::Targets()),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
