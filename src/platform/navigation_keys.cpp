/*
 * Recognises a navigation key by comparing the string with what keys::pressed gives for that key
 * with Alt alone, so no key codes are written out here.
 */
#include "platform/navigation_keys.h"

#include "screen/pc_keys.h"

std::optional<Navigation> navigationOf(std::string_view pcKey) {
  constexpr keys::Modifiers kAlt{.shift = false, .ctrl = false, .alt = true};
  if (pcKey == keys::pressed(keys::NamedKey::Left, kAlt)) return Navigation::Back;
  if (pcKey == keys::pressed(keys::NamedKey::Right, kAlt)) return Navigation::Forward;
  if (pcKey == keys::pressed(keys::NamedKey::Home, kAlt)) return Navigation::Menu;
  return std::nullopt;
}
