#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

// A folder of the test's own under the system's temporary folder, removed
// with it unless kept (to look at what a failure left there).
struct ScratchFolder {
  std::filesystem::path path;
  bool keep = false;

  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "axiomatica-test-XXXXXX").string();
    if (mkdtemp(pattern.data())) path = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    if (!keep) std::filesystem::remove_all(path, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
};
