/*
 * Hands out unique numbered names from one process-wide counter, shared by both prefixes.
 */
#include "uid.h"

namespace sigcheck {

std::uint64_t uid_counter = 1;

std::string nextu() { return "u_" + std::to_string(++uid_counter); }
std::string nextz() { return "z_" + std::to_string(++uid_counter); }
void reset_uid_counter() { uid_counter = 1; }

}  // namespace sigcheck
