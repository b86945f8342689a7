/*
 * Creates a folder with a random, numbered name under the system's temporary folder and deletes it
 * through the path kept as UTF-8.
 */
#include "support/TempFolder.h"

#include <atomic>
#include <filesystem>
#include <random>
#include <string>

namespace fs = std::filesystem;

TTempFolder::TTempFolder() {
  static std::atomic<int> counter{0};
  fs::path base = fs::temp_directory_path();
  for (;;) {
    fs::path candidate =
        base / ("zentrio-test-" + std::to_string(std::random_device{}()) + "-" + std::to_string(counter++));
    // False means that the name exists already, so another is tried.
    if (fs::create_directory(candidate)) {
      // Joining an empty name adds the trailing delimiter.
      std::u8string text = (candidate / "").u8string();
      FPath.assign(reinterpret_cast<const char*>(text.data()), text.size());
      return;
    }
  }
}

TTempFolder::~TTempFolder() {
  std::error_code ignored;
  std::u8string text(reinterpret_cast<const char8_t*>(FPath.data()), FPath.size());
  fs::remove_all(fs::path(text), ignored);
}
