#pragma once
// An open-addressing hash table with linear probing, at most half full, doubled when an entry
// would pass that: the symbol table, the substitution memos and the signature index keep their
// entries in one array this way rather than in one allocation each.
//
// The table knows nothing of keys. A Slot is a small value whose default is a free slot; it
// tells whether it is free (`bool free() const`) and which hash placed it (`std::uint64_t
// hash() const`, used to move it when the table grows). Callers probe with the hash of a key
// and a predicate that recognises the key's slot; the table starts at hash & (capacity - 1).

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace sigcheck {

template <class Slot>
class OpenTable {
 public:
  // `first`: the capacity of the first growth of an empty table (a power of two).
  explicit constexpr OpenTable(std::size_t first = 16) : first_(first) {}

  // Room for n entries in all without growing.
  void reserve(std::size_t n) {
    std::size_t cap = slots_.empty() ? first_ : slots_.size();
    while (cap < 2 * n) cap *= 2;
    if (cap != slots_.size()) rehash(cap);
  }

  // The slot that `is_key` accepts, or null when a free slot comes first.
  template <class IsKey>
  const Slot* find(std::uint64_t hash, IsKey&& is_key) const {
    if (slots_.empty()) return nullptr;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      const Slot& s = slots_[i];
      if (s.free()) return nullptr;
      if (is_key(s)) return &s;
    }
  }

  // The slot that `is_key` accepts and true; or, when the key is absent, the free slot where it
  // goes and false: the caller fills that slot (it counts as used from here on). The table
  // grows first when one more entry would pass half full, so slot references from before the
  // call do not survive it.
  template <class IsKey>
  std::pair<Slot&, bool> insert(std::uint64_t hash, IsKey&& is_key) {
    if (2 * (used_ + 1) > slots_.size()) rehash(slots_.empty() ? first_ : 2 * slots_.size());
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      Slot& s = slots_[i];
      if (s.free()) {
        ++used_;
        return {s, false};
      }
      if (is_key(s)) return {s, true};
    }
  }

  std::size_t size() const { return used_; }
  std::size_t capacity() const { return slots_.size(); }

 private:
  void rehash(std::size_t cap) {
    std::vector<Slot> old(cap);
    old.swap(slots_);
    const std::size_t mask = cap - 1;
    for (Slot& s : old) {
      if (s.free()) continue;
      std::size_t i = s.hash() & mask;
      while (!slots_[i].free()) i = (i + 1) & mask;
      slots_[i] = std::move(s);
    }
  }

  std::vector<Slot> slots_;
  std::size_t used_ = 0;
  std::size_t first_;
};

}  // namespace sigcheck
