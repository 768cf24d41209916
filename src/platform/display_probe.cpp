/*
 * Finds out whether a display server is listening by turning display names into socket paths and
 * connecting to them. The Wayland name is tried first, then the X name, and each connection is
 * closed as soon as it has been made. The path functions return an empty string for a name they
 * cannot use, which the connect step counts as no answer.
 */
#include "platform/display_probe.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>

namespace {

// A connect to a Unix socket, by its path or (with a leading zero byte) in
// the abstract namespace, as Xlib tries first.
bool connects(const std::string& path, bool abstract) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::size_t offset = abstract ? 1 : 0;
  // The strict bound leaves a zero byte after the longest path accepted, since the address starts
  // out zeroed.
  if (path.empty() || path.size() + offset >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path + offset, path.data(), path.size());
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  // The length stops at the last byte of the name: in the abstract namespace, trailing zeros would
  // count as part of it.
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size());
  const bool connected = connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
  close(fd);
  return connected;
}

std::string_view hostOf(std::string_view display) {
  const std::size_t colon = display.rfind(':');
  return colon == std::string_view::npos ? display : display.substr(0, colon);
}

}  // namespace

bool xDisplayIsRemote(std::string_view display) {
  const std::string_view host = hostOf(display);
  return display.find(':') != std::string_view::npos && !host.empty() && host != "unix";
}

std::string xSocketPath(std::string_view display) {
  const std::size_t colon = display.rfind(':');
  if (colon == std::string_view::npos || xDisplayIsRemote(display)) return {};
  std::string_view number = display.substr(colon + 1);
  // Without a screen part find gives npos and substr keeps everything, so "0.1" and "0" both give
  // "0".
  number = number.substr(0, number.find('.'));
  if (number.empty() || number.find_first_not_of("0123456789") != std::string_view::npos) return {};
  return "/tmp/.X11-unix/X" + std::string(number);
}

std::string waylandSocketPath(std::string_view name, std::string_view runtimeFolder) {
  if (name.starts_with('/')) return std::string(name);
  if (runtimeFolder.empty()) return {};
  return std::string(runtimeFolder) + "/" + std::string(name);
}

bool displayAnswers(std::string_view display, std::string_view waylandDisplay, std::string_view runtimeFolder) {
  if (!waylandDisplay.empty() && connects(waylandSocketPath(waylandDisplay, runtimeFolder), false)) return true;
  if (display.empty()) return false;
  if (xDisplayIsRemote(display)) return true;
  const std::string socket = xSocketPath(display);
  return connects(socket, true) || connects(socket, false);
}
