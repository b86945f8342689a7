// Replays every seed and every kept crash input of the fuzz targets through their own entry
// functions (built here under other names), so that each run of the suite checks them again.
// A fault ends this program the way it ends the fuzzer: through the sanitizers or the target's
// check.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#define ZENTRIO_FUZZ_TARGET(name) extern "C" int FuzzEntry_##name(const uint8_t* data, size_t size);
#include "FuzzTargets.inc"
#undef ZENTRIO_FUZZ_TARGET

namespace {

namespace fs = std::filesystem;

struct TFuzzTarget {
  std::string Name;
  int (*Entry)(const uint8_t*, size_t);
};

const std::vector<TFuzzTarget> kTargets = {
#define ZENTRIO_FUZZ_TARGET(name) {#name, FuzzEntry_##name},
#include "FuzzTargets.inc"
#undef ZENTRIO_FUZZ_TARGET
};

// The inputs of one folder, without the placeholders that keep an empty folder in the tree.
std::vector<fs::path> Inputs(const fs::path& folder) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().filename() != ".keep") files.push_back(entry.path());
  }
  return files;
}

TEST(FuzzReplay, EveryCorpusAndCrashInputPasses) {
  ASSERT_FALSE(kTargets.empty());
  for (const TFuzzTarget& target : kTargets) {
    std::vector<fs::path> seeds = Inputs(fs::path(ZENTRIO_FUZZ_DIR) / "corpus" / target.Name);
    EXPECT_FALSE(seeds.empty()) << target.Name << " has no corpus";
    std::vector<fs::path> crashes = Inputs(fs::path(ZENTRIO_FUZZ_DIR) / "crashes" / target.Name);
    seeds.insert(seeds.end(), crashes.begin(), crashes.end());
    for (const fs::path& file : seeds) {
      std::ifstream in(file, std::ios::binary);
      std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      EXPECT_EQ(target.Entry(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0) << file;
    }
  }
}

}  // namespace
