/*
 * Finds the first entry of a signature array that has a given name, and refuses a malformed entry
 * met no later than the match. Each scan asks an index if one covers its part and otherwise walks
 * the entries. The index links entries of equal text into chains of ascending positions and lists
 * the malformed ones apart, so an answer comes from comparing two positions. Entries must be added
 * in array order, and covers() must accept a part before a lookup is made on it.
 */
#include "signature_index.h"

#include <algorithm>

#include "failure.h"

namespace sigcheck {

namespace {

bool malformed_local(const Dec& d) {
  if (d.is_def()) return !d.name.is_name() || d.n_implicit != 0;
  return !d.name.is_name() || !d.n_implicit;
}

bool malformed_def(const Dec& d) { return d.is_def() && !d.name.is_name(); }

[[noreturn]] void fail_local(std::span<const Dec> local, std::size_t i) {
  if (local[i].is_def()) fail("malformed local signature [def]: \n" + ds_decl(local.subspan(i)));
  fail("malformed local signature [decl]: \n" + ds_decl(local.subspan(i)));
}

[[noreturn]] void fail_global(std::span<const Dec> global, std::size_t i) {
  fail("malformed global signature: \n" + ds_decl(global.subspan(i)));
}

// Whether a malformed entry at `bad` is met before (or at) the match at `hit`.
bool passed_first(std::optional<std::size_t> bad, std::optional<std::size_t> hit) {
  // Equality counts because the linear scans test an entry before comparing its name. With bad 2
  // and hit 2, or no hit, the failure wins; with bad 3 and hit 2 the match does.
  return bad && (!hit || *bad <= *hit);
}

// Binary search, which relies on add() appending rising positions. For {2, 7}, from 3 gives 7 and
// from 8 gives UINT32_MAX, the value of kNone, which in_part turns into no result.
std::uint32_t first_from(const std::vector<std::uint32_t>& sorted, std::size_t from) {
  auto it = std::lower_bound(sorted.begin(), sorted.end(), from);
  return it == sorted.end() ? UINT32_MAX : *it;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The index.

const SigIndex::Slot* SigIndex::find(Sym s) const {
  return slots_.find(hash_of(s), [&](const Slot& slot) { return slot.text == s; });
}

SigIndex::SigIndex(std::span<const Dec> decs, std::size_t expected) {
  const std::size_t n = std::max(expected, decs.size());
  slots_.reserve(n);
  next_any_.reserve(n);
  next_def_.reserve(n);
  for (const Dec& d : decs) add(d);
}

// Appends pos in constant time. Positions 1, 4, 6 give first 1, next[1] = 4, next[4] = 6 and last
// 6; next[6] keeps the kNone that add() stored, which ends the walk.
void SigIndex::link(Chain& c, std::vector<std::uint32_t>& next, std::uint32_t pos) {
  if (c.first == kNone)
    c.first = pos;
  else
    next[c.last] = pos;
  c.last = pos;
}

void SigIndex::add(const Dec& d) {
  if (broken_) return;
  if (size_ == 0) base_ = &d;
  // Positions stand for addresses, so a gap would make every later one wrong. The size stops at
  // kNone - 1, so no position can equal the end mark.
  if (&d != base_ + size_ || size_ == kNone - 1) {
    broken_ = true;
    return;
  }
  const std::uint32_t pos = size_++;
  // Both arrays grow for declarations too, so that a position indexes either one directly.
  next_any_.push_back(kNone);
  next_def_.push_back(kNone);
  const Sym s = d.name.sym();
  auto [slot, found] = slots_.insert(hash_of(s), [&](const Slot& slot) { return slot.text == s; });
  // A new slot still reads as free() until the link below sets any.first.
  if (!found) slot.text = s;
  link(slot.any, next_any_, pos);
  if (d.is_def()) link(slot.def, next_def_, pos);
  if (malformed_local(d)) bad_local_.push_back(pos);
  if (malformed_def(d)) bad_def_.push_back(pos);
}

bool SigIndex::covers(std::span<const Dec> part) const {
  if (broken_) return false;
  // Accepted whatever its address, so the lookups return early on an empty part before subtracting
  // base_.
  if (part.empty()) return true;
  // The part may lie in another array, where pointer subtraction is undefined; integers are
  // compared first, and the subtraction below runs only once the start is known to be inside.
  const auto at = reinterpret_cast<std::uintptr_t>(part.data());
  const auto lo = reinterpret_cast<std::uintptr_t>(base_);
  const auto hi = reinterpret_cast<std::uintptr_t>(base_ + size_);
  return size_ > 0 && at >= lo && at < hi &&
         part.size() <= static_cast<std::size_t>(base_ + size_ - part.data());
}

// Callers pass kNone or a position at or after the part's start, so the subtraction cannot wrap.
// For a part of 5 entries from 4, position 6 gives 2 and 9 gives nothing.
std::optional<std::size_t> SigIndex::in_part(std::uint32_t pos, std::span<const Dec> part) const {
  if (pos == kNone) return std::nullopt;
  const std::size_t from = static_cast<std::size_t>(part.data() - base_);
  if (pos >= from + part.size()) return std::nullopt;
  return pos - from;
}

// Each chain is walked from its first position up to the part's start: a name that occurs
// once is found at once.
std::optional<std::size_t> SigIndex::first_named(Sym s, std::span<const Dec> part) const {
  if (part.empty()) return std::nullopt;
  const Slot* slot = find(s);
  if (!slot) return std::nullopt;
  const std::size_t from = static_cast<std::size_t>(part.data() - base_);
  std::uint32_t pos = slot->any.first;
  while (pos != kNone && pos < from) pos = next_any_[pos];
  return in_part(pos, part);
}

std::optional<std::size_t> SigIndex::first_def_named(Sym s, std::span<const Dec> part) const {
  if (part.empty()) return std::nullopt;
  const Slot* slot = find(s);
  if (!slot) return std::nullopt;
  const std::size_t from = static_cast<std::size_t>(part.data() - base_);
  std::uint32_t pos = slot->def.first;
  while (pos != kNone && pos < from) pos = next_def_[pos];
  return in_part(pos, part);
}

std::optional<std::size_t> SigIndex::first_malformed_local(std::span<const Dec> part) const {
  if (part.empty()) return std::nullopt;
  return in_part(first_from(bad_local_, static_cast<std::size_t>(part.data() - base_)), part);
}

std::optional<std::size_t> SigIndex::first_malformed_def(std::span<const Dec> part) const {
  if (part.empty()) return std::nullopt;
  return in_part(first_from(bad_def_, static_cast<std::size_t>(part.data() - base_)), part);
}

// ---------------------------------------------------------------------------------------------
// The scans. An index answers for them when it covers the part: the first match, unless a
// malformed entry comes at or before it.

std::optional<std::size_t> scan_local_sig(Sym s, std::span<const Dec> local,
                                          const SigIndex* index) {
  if (index && index->covers(local)) {
    auto hit = index->first_named(s, local);
    auto bad = index->first_malformed_local(local);
    if (passed_first(bad, hit)) fail_local(local, *bad);
    return hit;
  }
  for (std::size_t i = 0; i < local.size(); ++i) {
    const Dec& d = local[i];
    // Tested before the name, so a malformed entry fails even when it matches, while those after a
    // match are never looked at.
    if (malformed_local(d)) fail_local(local, i);
    if (d.name.sym() == s) return i;
  }
  return std::nullopt;
}

// Declarations are passed over untested: only definitions can be referenced forward.
std::optional<std::size_t> scan_global_sig(Sym s, std::span<const Dec> global,
                                           const SigIndex* index) {
  if (index && index->covers(global)) {
    auto hit = index->first_def_named(s, global);
    auto bad = index->first_malformed_def(global);
    if (passed_first(bad, hit)) fail_global(global, *bad);
    return hit;
  }
  for (std::size_t i = 0; i < global.size(); ++i) {
    const Dec& d = global[i];
    if (!d.is_def()) continue;
    if (malformed_def(d)) fail_global(global, i);
    if (d.name.sym() == s) return i;
  }
  return std::nullopt;
}

}  // namespace sigcheck
