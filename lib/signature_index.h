#pragma once
// The signatures as lookups see them: the two parts that a declaration is checked against, an
// index by name over an array of declarations, and the scans that find an entry by its text and
// refuse the malformed entries passed on the way there.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "ast.h"
#include "open_table.h"

namespace sigcheck {

// The local signature (declarations already checked, with counts) and the global signature
// (the declaration being checked and all that follow). Views into arrays owned by the caller.
// Lookups scan them linearly, or ask an index over the array that a part lies in: it gives the
// same first match and fails on the same malformed entry that the scan would pass first.
class SigIndex;
struct SigPair {
  std::span<const Dec> local;
  std::span<const Dec> global;
  // Optional; a part that its index does not cover is scanned.
  const SigIndex* local_index = nullptr;
  const SigIndex* global_index = nullptr;
  // The text looked up last and the entry that answered it (null: none). The parts do not
  // change while a pair is in use, and the arguments of a long spine look the same family up
  // one after another.
  struct Last {
    Sym text;
    const Dec* found = nullptr;
    bool valid = false;
  };
  mutable Last last{};
};

// An index by name text over one array of declarations, added in order: for any stretch of the
// indexed entries it finds, in constant time for unique names, the first entry with a given
// text, the first definition with it, and the first entry that a local or a global scan would
// reject as malformed. It records the names, kinds and counts that the entries had when they
// were added; these must not change afterwards (bodies may).
class SigIndex {
 public:
  SigIndex() = default;
  // Indexes decs; room is made for `expected` entries in all, so that adding them later does
  // not grow the table.
  explicit SigIndex(std::span<const Dec> decs, std::size_t expected = 0);
  // Adds d, which must lie in the array just after the entries already indexed; any other entry
  // disables the index, and every lookup scans.
  void add(const Dec& d);
  // Whether every entry of `part` is indexed.
  bool covers(std::span<const Dec> part) const;

  // The positions within `part`, which covers() must accept.
  std::optional<std::size_t> first_named(Sym s, std::span<const Dec> part) const;
  std::optional<std::size_t> first_def_named(Sym s, std::span<const Dec> part) const;
  // A Decl without a Name or a count, a Def without a Name or with a count other than 0.
  std::optional<std::size_t> first_malformed_local(std::span<const Dec> part) const;
  // A Def without a Name (declarations are not looked at).
  std::optional<std::size_t> first_malformed_def(std::span<const Dec> part) const;

 private:
  static constexpr std::uint32_t kNone = UINT32_MAX;
  struct Chain {
    std::uint32_t first = kNone, last = kNone;
  };
  struct Slot {
    Sym text;
    Chain any, def;  // any.first == kNone: a free slot
    bool free() const { return any.first == kNone; }
    std::uint64_t hash() const { return hash_of(text); }
  };
  static std::uint64_t hash_of(Sym s) { return (s.hash() >> 3) * 0x9E3779B97F4A7C15ull >> 20; }
  std::optional<std::size_t> in_part(std::uint32_t pos, std::span<const Dec> part) const;
  static void link(Chain& c, std::vector<std::uint32_t>& next, std::uint32_t pos);
  const Slot* find(Sym s) const;

  const Dec* base_ = nullptr;
  std::uint32_t size_ = 0;
  bool broken_ = false;
  // By text.
  OpenTable<Slot> slots_;
  // Per position: the next position with the same text, among all entries and among the
  // definitions, ascending.
  std::vector<std::uint32_t> next_any_, next_def_;
  // Ascending positions of the malformed entries.
  std::vector<std::uint32_t> bad_local_, bad_def_;
};

// The scans, answered by the part's index when it covers the part. The position within `local`
// of the first entry named s; fails "malformed local signature [decl]: " or "[def]: " + the
// entries from the malformed one on, when one comes first (or is the match).
std::optional<std::size_t> scan_local_sig(Sym s, std::span<const Dec> local, const SigIndex* index);
// The first definition named s in `global`; declarations are passed over untested. Fails
// "malformed global signature: " + the entries from the malformed definition on.
std::optional<std::size_t> scan_global_sig(Sym s, std::span<const Dec> global,
                                           const SigIndex* index);

}  // namespace sigcheck
