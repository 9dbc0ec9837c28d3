// The libFuzzer program around one entry (SUNVALE_FUZZ_ENTRY, set per program
// by the build): any problem the entry reports is a crash, so libFuzzer keeps
// the input.
#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"
#include "tests/fuzz/FuzzEntries.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetQuiet(true);  // readers log every problem they meet
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string problem = SUNVALE_FUZZ_ENTRY(data, size);
  if (!problem.empty()) {
    std::fprintf(stderr, "fuzz finding: %s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
