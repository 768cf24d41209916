// Any text an input method or a paste may hand the window, and any key with
// any modifiers: every key is a PC key string; text never gives a control
// key; text made of code-page-437 characters gives exactly those characters.

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/sdl_window/key_mapping.h"
#include "platform/typed_text.h"
#include "screen/cp437.h"

namespace {

void require(bool fact) {
  if (!fact) std::abort();
}

bool isCharacterKey(const std::string& key) {
  const auto code = static_cast<std::uint8_t>(key[0]);
  return key.size() == 1 && code >= 32 && code != 127;
}

bool isPcKey(const std::string& key) {
  if (key.size() == 1) return key[0] != '\0';
  return key.size() == 2 && key[0] == '\0' && key[1] != '\0';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (const std::string& key : keysFromText(bytes)) require(!key.empty() && isCharacterKey(key));

  // The same bytes read as code-page-437 characters, sent as their UTF-8.
  std::string typed;
  for (char c : bytes)
    if (static_cast<std::uint8_t>(c) >= 32 && c != 127) typed += c;
  const std::vector<std::string> keys = keysFromText(cp437::toUtf8(typed));
  require(keys.size() == typed.size());
  for (std::size_t i = 0; i < keys.size(); ++i) require(keys[i] == std::string(1, typed[i]));

  if (size >= 6) {
    SDL_Keycode key;
    std::uint16_t modifiers;
    std::memcpy(&key, data, sizeof key);
    std::memcpy(&modifiers, data + 4, sizeof modifiers);
    const std::string pcKey = pcKeyFor(key, modifiers);
    require(pcKey.empty() || isPcKey(pcKey));
  }
  return 0;
}
