#pragma once
// Fresh names. One counter, shared by both prefixes, starts at 1 and is advanced before each
// draw, so the first name of a run ends in 2. The order of draws is visible in the output.

#include <cstdint>
#include <string>

namespace sigcheck {

extern std::uint64_t uid_counter;
// How many names have been drawn since the last reset. A walk that is skipped because its
// outcome is known replays its draws with skip_draws, so later names keep their numbers.
extern std::uint64_t uid_draws;

// "u_" + the advanced counter: the name of a new metavariable (wrapped in a Gen id).
std::string nextu();
// "z_" + the advanced counter: a fresh bound variable (wrapped in a Name id).
std::string nextz();
// Advances the counter exactly as n draws would, without building their texts.
void skip_draws(std::uint64_t n);

// Puts the counter back to its start-up value. For tests and the fuzzer only; a run never
// resets it.
void reset_uid_counter();

}  // namespace sigcheck
