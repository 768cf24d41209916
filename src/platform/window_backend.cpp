/*
 * Finds a loadable module that supplies the window, checks it and asks it for a Platform. Two
 * candidate paths are tried in turn, and each attempt yields either a window or a reason. The
 * reasons gather in the caller's string, which explains the outcome only when null is returned. A
 * module's function is called only after its descriptor matches this program's.
 */
#include "platform/window_backend.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <optional>

#include "platform/module_file.h"

namespace {

constexpr const char* kModuleName = "axiomatica-window.so";

// The folder holding the running program.
std::string programFolder() {
  char path[PATH_MAX];
  // readlink writes no terminating zero, so the string is built from the returned length.
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return {};
  const std::string program(path, static_cast<std::size_t>(length));
  // The slash is dropped: /opt/x/bin/prog gives /opt/x/bin, and callers add their own.
  return program.substr(0, program.rfind('/'));
}

// Why a module of another build may not be called into, or nothing when it
// exchanges what this program does.
std::optional<std::string> mismatchOf(const WindowModule& module) {
  if (module.version != kWindowModuleVersion)
    return "of another version of the program (version " + std::to_string(module.version) + ", this program's " +
           std::to_string(kWindowModuleVersion) + ")";
  // The version and descriptor size are tested first, since the fields after them can be relied on
  // only once the layout agrees.
  if (module.descriptorSize != sizeof(WindowModule) || module.frameSize != kThisBuildsWindowModule.frameSize ||
      module.keyBufferSize != kThisBuildsWindowModule.keyBufferSize ||
      module.platformSize != kThisBuildsWindowModule.platformSize || module.open == nullptr)
    return std::string("of another build of the program (its types differ from this program's)");
  return std::nullopt;
}

struct Attempt {
  std::unique_ptr<Platform> window;
  std::string whyNot;
};

Attempt openFrom(const std::string& path) {
  if (const std::optional<std::string> fault = moduleFileFault(path)) return {nullptr, *fault};
  // Kept loaded for the rest of the run once called into: the backend's
  // code, and what SDL left behind, are there.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* reason = dlerror();
    return {nullptr, reason ? reason : "cannot be loaded"};
  }
  const auto* module = static_cast<const WindowModule*>(dlsym(handle, kWindowModuleSymbol));
  std::optional<std::string> whyNot;
  if (!module) {
    whyNot = std::string("has no ") + kWindowModuleSymbol + " (not a window module of this program)";
  } else {
    whyNot = mismatchOf(*module);
  }
  if (whyNot) {
    // Unloading is fine here because nothing in the module has been called; the reason is this
    // program's own string and outlives it.
    dlclose(handle);
    return {nullptr, *whyNot};
  }
  // Starts empty, so a module that writes no reason is told apart below.
  char reason[512] = "";
  std::unique_ptr<Platform> window(module->open(reason, sizeof reason));
  if (!window) return {nullptr, std::string("opened no window: ") + (reason[0] ? reason : "no reason given")};
  return {std::move(window), {}};
}

}  // namespace

std::unique_ptr<Platform> openWindowBackend(std::string& whyNot) {
  const std::string folder = programFolder();
  if (folder.empty()) {
    whyNot = std::string("the window module ") + kModuleName + ": the program's own folder is not known";
    return nullptr;
  }
  const std::string packageFolder = (std::filesystem::path(folder) / AXIOMATICA_MODULE_FOLDER).lexically_normal();
  const std::string paths[] = {folder + "/" + kModuleName, packageFolder + "/" + kModuleName};
  whyNot.clear();
  for (const std::string& path : paths) {
    // An absent file leaves no reason, so whyNot still empty after the loop means that neither
    // path exists.
    if (access(path.c_str(), F_OK) != 0) continue;
    Attempt attempt = openFrom(path);
    if (attempt.window) return std::move(attempt.window);
    // Every module tried is named with its reason, on the one line.
    if (!whyNot.empty()) whyNot += "; ";
    whyNot += "the window module " + path + ": " + attempt.whyNot;
  }
  if (whyNot.empty())
    whyNot = std::string("the window module ") + kModuleName + ": not found beside the program nor in " + packageFolder;
  return nullptr;
}
