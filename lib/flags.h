#pragma once
// The debug switches. They are fixed when the program is built and all off, so every trace
// line behind them compiles to nothing: write `if constexpr (debug_x) { ... }`.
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

// Writes one trace line to standard output and flushes it.
void trace_line(const std::string& text);

}  // namespace sigcheck
