/*
 * Checks a module by reading its ELF headers with ordinary file reads, without mapping or running
 * any of it. The checks go from the file's kind to its header, then to the program and section
 * tables, and then to the ranges those tables name. Each step relies on the one before: a table is
 * read only after its place and entry size have been checked. The first fault found is returned as
 * text, and the descriptor is closed either way.
 */
#include "platform/module_file.h"

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

#if __SIZEOF_POINTER__ == 8
using ElfHeader = Elf64_Ehdr;
using ProgramHeader = Elf64_Phdr;
using SectionHeader = Elf64_Shdr;
constexpr unsigned char kClass = ELFCLASS64;
#else
using ElfHeader = Elf32_Ehdr;
using ProgramHeader = Elf32_Phdr;
using SectionHeader = Elf32_Shdr;
constexpr unsigned char kClass = ELFCLASS32;
#endif

#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
constexpr unsigned char kByteOrder = ELFDATA2LSB;
#else
constexpr unsigned char kByteOrder = ELFDATA2MSB;
#endif

#if defined(__x86_64__)
constexpr int kMachine = EM_X86_64;
#elif defined(__i386__)
constexpr int kMachine = EM_386;
#elif defined(__aarch64__)
constexpr int kMachine = EM_AARCH64;
#elif defined(__arm__)
constexpr int kMachine = EM_ARM;
#elif defined(__riscv)
constexpr int kMachine = EM_RISCV;
#elif defined(__powerpc64__)
constexpr int kMachine = EM_PPC64;
#elif defined(__s390x__)
constexpr int kMachine = EM_S390;
#else
#error "the machine's ELF code is not known"
#endif

// Whether `count` entries of `size` bytes from `offset` lie within `length`.
bool within(std::uint64_t offset, std::uint64_t count, std::uint64_t size, std::uint64_t length) {
  // Dividing keeps count * size below from overflowing, because the numbers come from the file and
  // can be huge.
  if (count != 0 && size > length / count) return false;
  // With offset 60, two entries of 32 bytes and length 100, the 64 bytes exceed the 40 left, so
  // the answer is false. Testing offset first keeps the subtraction from wrapping round.
  return offset <= length && count * size <= length - offset;
}

bool readAt(int fd, void* into, std::size_t size, std::uint64_t offset) {
  auto* bytes = static_cast<unsigned char*>(into);
  while (size > 0) {
    const ssize_t got = pread(fd, bytes, size, static_cast<off_t>(offset));
    // pread may be interrupted or return fewer bytes than asked, so the loop goes on from where it
    // stopped.
    if (got < 0 && errno == EINTR) continue;
    // Zero means the end of the file, which is a failure here because bytes are still wanted.
    if (got <= 0) return false;
    bytes += got;
    size -= static_cast<std::size_t>(got);
    offset += static_cast<std::uint64_t>(got);
  }
  return true;
}

template <typename Header>
bool readTable(int fd, std::vector<Header>& table, std::uint64_t offset, std::size_t count) {
  table.resize(count);
  return count == 0 || readAt(fd, table.data(), count * sizeof(Header), offset);
}

std::optional<std::string> faultOf(int fd) {
  struct stat facts {};
  if (fstat(fd, &facts) != 0) return std::string(std::strerror(errno));
  if (!S_ISREG(facts.st_mode)) return "not a regular file";
  const auto length = static_cast<std::uint64_t>(facts.st_size);
  ElfHeader header{};
  if (length < sizeof header || !readAt(fd, &header, sizeof header, 0) ||
      std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
    return "not an ELF file";
  if (header.e_ident[EI_CLASS] != kClass || header.e_ident[EI_DATA] != kByteOrder || header.e_machine != kMachine)
    return "built for another kind of machine";
  if (header.e_type != ET_DYN) return "not a shared object";
  // The entry sizes must match exactly, since the tables are read straight into arrays of these
  // structs. A file with no section table is accepted, but one with no program headers is not.
  if (header.e_phentsize != sizeof(ProgramHeader) || header.e_phnum == 0 ||
      !within(header.e_phoff, header.e_phnum, sizeof(ProgramHeader), length) ||
      (header.e_shnum != 0 && (header.e_shentsize != sizeof(SectionHeader) ||
                               !within(header.e_shoff, header.e_shnum, sizeof(SectionHeader), length))))
    return "cut short (its headers end past the end of the file)";
  std::vector<ProgramHeader> segments;
  if (!readTable(fd, segments, header.e_phoff, header.e_phnum)) return "unreadable";
  // The size in the file is what counts: a segment may be larger in memory, where the rest is
  // filled with zeros.
  for (const ProgramHeader& segment : segments)
    if (!within(segment.p_offset, 1, segment.p_filesz, length))
      return "cut short (its code and data end past the end of the file)";
  std::vector<SectionHeader> sections;
  if (!readTable(fd, sections, header.e_shoff, header.e_shnum)) return "unreadable";
  // SHT_NOBITS sections, such as .bss, have a size but take up no bytes in the file, so their
  // range is not checked.
  for (const SectionHeader& section : sections)
    if (section.sh_type != SHT_NOBITS && !within(section.sh_offset, 1, section.sh_size, length))
      return "cut short (its sections end past the end of the file)";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> moduleFileFault(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::string(std::strerror(errno));
  std::optional<std::string> fault = faultOf(fd);
  close(fd);
  return fault;
}
