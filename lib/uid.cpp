#include "uid.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace sigcheck {

namespace {
// The record in force, in the run's state.
const RunPointer<DrawRecord, &RunState::draw_record> recording;
}  // namespace

DrawRecord::DrawRecord() : outer_(recording) { recording = this; }
DrawRecord::~DrawRecord() {
  recording = outer_;
  if (outer_) outer_->z_.insert(outer_->z_.end(), z_.begin(), z_.end());
}
void note_z_draw(std::uint64_t n) { recording->z_.push_back(n); }

namespace {

constexpr std::uint64_t kNone = std::numeric_limits<std::uint64_t>::max();

// The reserved numbers of one prefix, in the run's state. `next` is a lower bound of the
// smallest reserved number not yet passed, kNone when there is none: a draw whose number stays
// below it needs no look at the numbers, so an input without reserved texts pays one compare
// per draw. The counter only grows between resets, so the numbers are sorted once and each is
// passed at most once.
using Reserved = detail::ReservedNumbers;
Reserved& reserved_z = run_state.reserved_z;
Reserved& reserved_u = run_state.reserved_u;

// The counter has just been advanced to a candidate at or beyond r.next: move it past the
// reserved numbers it stands on, and find the next one ahead.
void step_past_reserved(Reserved& r) {
  if (!r.sorted) {
    std::sort(r.numbers.begin(), r.numbers.end());
    r.numbers.erase(std::unique(r.numbers.begin(), r.numbers.end()), r.numbers.end());
    r.sorted = true;
  }
  auto it = std::lower_bound(r.numbers.begin(), r.numbers.end(), uid_counter);
  while (it != r.numbers.end() && *it == uid_counter) {
    ++uid_counter;
    ++it;
  }
  r.next = it == r.numbers.end() ? kNone : *it;
}

inline void draw(Reserved& r) {
  ++uid_draws;
  if (++uid_counter >= r.next) [[unlikely]]
    step_past_reserved(r);
}

}  // namespace

std::string nextu() {
  draw(reserved_u);
  return "u_" + std::to_string(uid_counter);
}
std::string nextz() {
  draw(reserved_z);
  if (recording) [[unlikely]]
    note_z_draw(uid_counter);
  return "z_" + std::to_string(uid_counter);
}

void skip_draws(std::uint64_t n) {
  if (recording) [[unlikely]] {
    // One draw at a time, so that every number is recorded.
    for (; n > 0; --n) {
      draw(reserved_z);
      note_z_draw(uid_counter);
    }
    return;
  }
  uid_draws += n;
  Reserved& r = reserved_z;
  while (n > 0) {
    // The draws that land below the next reserved number are plain steps of the counter.
    std::uint64_t plain = r.next > uid_counter ? r.next - uid_counter - 1 : 0;
    if (n <= plain) {
      uid_counter += n;
      return;
    }
    uid_counter += plain + 1;
    n -= plain + 1;
    step_past_reserved(r);
  }
}

void reserve_name(std::string_view text) {
  if (text.size() < 3 || text[1] != '_' || (text[0] != 'z' && text[0] != 'u')) return;
  std::string_view digits = text.substr(2);
  // "z_0" and "z_1" can never be drawn, and neither can "z_02" or a number past the counter's
  // range, so only canonical decimals that fit are kept.
  if (digits[0] == '0' || digits.size() > 19) return;
  std::uint64_t n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return;
    n = n * 10 + static_cast<std::uint64_t>(c - '0');
  }
  Reserved& r = text[0] == 'z' ? reserved_z : reserved_u;
  r.numbers.push_back(n);
  r.sorted = false;
  r.next = 0;  // the next draw of this prefix sorts the numbers and finds the first ahead
}

void clear_reserved_names() {
  reserved_z = Reserved();
  reserved_u = Reserved();
}

void reset_uid_counter() {
  uid_counter = 1;
  uid_draws = 0;
  clear_reserved_names();
}

}  // namespace sigcheck
