#include "flags.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "failure.h"

namespace sigcheck {

void put_line(const std::string& text) {
  // A full disk or a closed descriptor must not pass for success: the first failed write or
  // flush ends the run with a report that names standard output.
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() ||
      std::fputc('\n', stdout) == EOF || std::fflush(stdout) != 0) {
    int err = errno;
    throw SysError(std::string("standard output: ") + std::strerror(err));
  }
}

}  // namespace sigcheck
