// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Linked into the counted builds of the programs the benchmarks run: every write that reaches the
// terminal is counted into a shared file named by QUINTARO_WRITE_COUNTS, read live by the bench.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

#include "write_counts.h"

namespace {

quintaro::WriteCounts* Counts() {
  static quintaro::WriteCounts* counts = []() -> quintaro::WriteCounts* {
    const char* path = std::getenv("QUINTARO_WRITE_COUNTS");
    if (path == nullptr) return nullptr;
    const int fd = open(path, O_RDWR | O_CLOEXEC);
    if (fd < 0) return nullptr;
    void* map =
        mmap(nullptr, sizeof(quintaro::WriteCounts), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    close(fd);
    return map == MAP_FAILED ? nullptr : static_cast<quintaro::WriteCounts*>(map);
  }();
  return counts;
}

}  // namespace

// Takes the place of the C library's write for the whole program, curses included.
extern "C" ssize_t write(int fd, const void* buffer, size_t length) {
  const auto written = static_cast<ssize_t>(syscall(SYS_write, fd, buffer, length));
  // Only what reaches the terminal counts, through any descriptor (the front end lends curses'
  // own to a frame buffer).
  if (written > 0 && isatty(fd)) {
    if (quintaro::WriteCounts* counts = Counts()) {
      __atomic_add_fetch(&counts->writes, 1, __ATOMIC_RELAXED);
      __atomic_add_fetch(&counts->bytes, static_cast<std::uint64_t>(written), __ATOMIC_RELAXED);
    }
  }
  return written;
}
