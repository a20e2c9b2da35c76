#pragma once
// The debug switches, and the one writer of lines that the trace and the program's output
// share. The switches are fixed when the program is built and all off, so every trace line
// behind them compiles to nothing: write `if constexpr (debug_x) { ... }`.
//
// A trace line is written (text, line feed, flush) when its function is entered. Some show a
// typing context, which moves the baseline that later messages print against; that is why they
// must stay off to keep the messages as they are.

#include <string>

namespace sigcheck {

inline constexpr bool debug_hsub = false;  // hereditary substitution
inline constexpr bool debug_tcc = false;   // typing context
inline constexpr bool debug_unif = false;  // unification
inline constexpr bool debug_tr = false;    // reconstruction

// Writes text and a line feed to standard output and flushes it: the program's output and the
// trace lines alike. A failed write raises SysError.
void put_line(const std::string& text);

}  // namespace sigcheck
