#include "uid.h"

namespace sigcheck {

std::uint64_t uid_counter = 1;
std::uint64_t uid_draws = 0;

std::string nextu() {
  ++uid_draws;
  return "u_" + std::to_string(++uid_counter);
}
std::string nextz() {
  ++uid_draws;
  return "z_" + std::to_string(++uid_counter);
}
void skip_draws(std::uint64_t n) {
  uid_draws += n;
  uid_counter += n;
}
void reset_uid_counter() {
  uid_counter = 1;
  uid_draws = 0;
}

}  // namespace sigcheck
