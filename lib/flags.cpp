/*
 * Emits debug trace lines through C stdio.
 */
#include "flags.h"

#include <cstdio>

namespace sigcheck {

void trace_line(const std::string& text) {
  // Writing by length keeps embedded NUL bytes.
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

}  // namespace sigcheck
