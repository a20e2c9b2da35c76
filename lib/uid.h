#pragma once
// Fresh names. One counter, shared by both prefixes, starts at 1 and is advanced before each
// draw, so the first name of a run ends in 2. The order of draws is visible in the output.
//
// A draw never returns the text of an identifier of the input: the texts of the form "z_N" and
// "u_N" that the input uses are reserved, and a draw that would land on one advances the counter
// again until its text is free. An input without such identifiers numbers its names 2, 3, 4...

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "run.h"

namespace sigcheck {

// The counter and the reserved texts belong to the run.
inline std::uint64_t& uid_counter = run_state.uid_counter;
// How many names have been drawn since the run began (or the last reset). A walk that is
// skipped because its outcome is known replays its draws with skip_draws, so later names keep
// their numbers.
inline std::uint64_t& uid_draws = run_state.uid_draws;

// "u_" + the advanced counter: the name of a new metavariable (wrapped in a Gen id).
std::string nextu();
// "z_" + the advanced counter: a fresh bound variable (wrapped in a Name id).
std::string nextz();
// Advances the counter exactly as n draws of nextz would, reserved texts skipped the same way,
// without building their texts. (The walks that are replayed draw only "z_" names.)
void skip_draws(std::uint64_t n);

// Reserves `text` when it is "z_" or "u_" followed by the decimal text of a number (no sign, no
// leading zero): no later draw of that prefix returns it. Other texts are ignored.
void reserve_name(std::string_view text);
// Forgets every reserved text; done where a new input starts.
void clear_reserved_names();

// While one lives, the numbers of the "z_" names drawn (by nextz or skip_draws) are kept, in the
// order of drawing: a walk that needs to know which binders it may have made asks it, rather
// than guessing them from the counter, which passes over reserved numbers. Records nest; an
// inner one hands its numbers on to the outer one when it ends.
class DrawRecord {
 public:
  DrawRecord();
  ~DrawRecord();
  DrawRecord(const DrawRecord&) = delete;
  DrawRecord& operator=(const DrawRecord&) = delete;
  const std::vector<std::uint64_t>& z_numbers() const { return z_; }

 private:
  friend void note_z_draw(std::uint64_t n);
  DrawRecord* outer_;
  std::vector<std::uint64_t> z_;
};

// Puts the counter back to its start-up value and forgets the reserved texts. For tests that
// check within one run; a FreshRun starts so anyway.
void reset_uid_counter();

}  // namespace sigcheck
