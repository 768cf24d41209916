#pragma once

#include <optional>
#include <string>

// Whether a file is a shared object that this program can load and that is
// whole: an ELF file of this machine's kind whose headers, and every part of
// the file they point to, lie within the file. A module cut short would
// otherwise be mapped past its end and fault at its first use (SIGBUS).
//
// Returns the reason it cannot be loaded, or nothing when it can be.
std::optional<std::string> moduleFileFault(const std::string& path);
