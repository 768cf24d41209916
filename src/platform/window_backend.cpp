#include "platform/window_backend.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <string>

namespace {

constexpr const char* kModuleName = "axiomatica-window.so";

// The folder holding the running program.
std::string programFolder() {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return {};
  const std::string program(path, static_cast<std::size_t>(length));
  return program.substr(0, program.rfind('/'));
}

}  // namespace

std::unique_ptr<Platform> openWindowBackend() {
  const std::string folder = programFolder();
  if (folder.empty()) return nullptr;
  for (const std::string& path :
       {folder + "/" + kModuleName, folder + "/" + AXIOMATICA_MODULE_FOLDER + "/" + kModuleName}) {
    // Kept loaded for the rest of the run: the backend's code is there.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) continue;
    auto open = reinterpret_cast<Platform* (*)()>(dlsym(module, kOpenWindowSymbol));
    return open ? std::unique_ptr<Platform>(open()) : nullptr;
  }
  return nullptr;
}
