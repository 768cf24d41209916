#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// A fact the target checks: a false one is a finding.
inline void require(bool fact) {
  if (!fact) std::abort();
}

// The fuzz input read as a stream of bytes, then zeros once it is used up.
class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint8_t next() { return at_ < size_ ? data_[at_++] : 0; }
  int next16() { return next() | next() << 8; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};
