#pragma once

#include <cstdint>
#include <deque>
#include <string>

// A key as the PC keyboard delivers it: one character for an ordinary key, or
// NUL followed by the scan code for an extended key. The codes of the named
// keys under each modifier are in pc_keys.h.
namespace keys {

inline std::string extended(std::uint8_t scanCode) { return std::string{'\0', static_cast<char>(scanCode)}; }
inline std::string ordinary(std::uint8_t code) { return std::string(1, static_cast<char>(code)); }
inline std::string ctrl(char letter) { return ordinary(static_cast<std::uint8_t>(letter - 'A' + 1)); }

inline constexpr std::uint8_t kBackspace = 8;
inline constexpr std::uint8_t kTab = 9;
inline constexpr std::uint8_t kEnter = 13;
inline constexpr std::uint8_t kEsc = 27;
inline constexpr std::uint8_t kCtrlC = 3;

// Scan codes of the extended keys.
inline constexpr std::uint8_t kF1 = 0x3B;  // F1..F10 are 0x3B..0x44
inline constexpr std::uint8_t kHome = 0x47;
inline constexpr std::uint8_t kUp = 0x48;
inline constexpr std::uint8_t kPgUp = 0x49;
inline constexpr std::uint8_t kLeft = 0x4B;
inline constexpr std::uint8_t kRight = 0x4D;
inline constexpr std::uint8_t kEnd = 0x4F;
inline constexpr std::uint8_t kDown = 0x50;
inline constexpr std::uint8_t kPgDn = 0x51;
inline constexpr std::uint8_t kIns = 0x52;
inline constexpr std::uint8_t kDel = 0x53;
inline constexpr std::uint8_t kCtrlLeft = 0x73;
inline constexpr std::uint8_t kCtrlRight = 0x74;
inline constexpr std::uint8_t kCtrlEnd = 0x75;
inline constexpr std::uint8_t kShiftTab = 0x0F;
inline constexpr std::uint8_t kShiftF1 = 0x54;  // with Shift, Ctrl or Alt: F1..F10 run on from these
inline constexpr std::uint8_t kCtrlF1 = 0x5E;
inline constexpr std::uint8_t kAltF1 = 0x68;
inline constexpr std::uint8_t kCtrlHome = 0x77;
inline constexpr std::uint8_t kCtrlPgUp = 0x84;
inline constexpr std::uint8_t kCtrlPgDn = 0x76;

}  // namespace keys

// The keyboard's type-ahead buffer. A backend stops moving keys into it when it
// is full, so a long paste waits in the system instead of being lost.
class KeyBuffer {
 public:
  static constexpr std::size_t kCapacity = 4096;

  bool empty() const { return keys_.empty(); }
  bool full() const { return keys_.size() >= kCapacity; }
  std::size_t size() const { return keys_.size(); }
  void push(std::string key) {
    if (!full()) keys_.push_back(std::move(key));
  }
  std::string pop() {
    if (keys_.empty()) return {};
    std::string key = std::move(keys_.front());
    keys_.pop_front();
    return key;
  }
  void clear() { keys_.clear(); }

 private:
  std::deque<std::string> keys_;
};
