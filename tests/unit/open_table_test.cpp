#include "open_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace sigcheck {
namespace {

// Keys are numbers from 1 (0 marks a free slot); each carries the hash it is placed by, so that
// a case chooses its collisions.
struct Slot {
  std::uint64_t key = 0;
  std::uint64_t h = 0;
  int value = 0;
  bool free() const { return key == 0; }
  std::uint64_t hash() const { return h; }
};

using Table = OpenTable<Slot>;

// Inserts key with hash h and value v; true when the key was absent.
bool put(Table& t, std::uint64_t key, std::uint64_t h, int v) {
  auto [s, found] = t.insert(h, [&](const Slot& s) { return s.key == key; });
  if (!found) s = Slot{key, h, v};
  return !found;
}

const Slot* get(const Table& t, std::uint64_t key, std::uint64_t h) {
  return t.find(h, [&](const Slot& s) { return s.key == key; });
}

TEST(OpenTable, GrowsBeforePassingHalfFull) {
  struct Case {
    std::size_t first, entries, capacity;
  };
  const std::vector<Case> cases = {
      {4, 0, 0},  {4, 1, 4},   {4, 2, 4},   {4, 3, 8},      {4, 4, 8},
      {4, 5, 16}, {16, 8, 16}, {16, 9, 32}, {64, 100, 256},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + " first, " + std::to_string(c.entries) + " entries");
    Table t(c.first);
    for (std::size_t i = 1; i <= c.entries; ++i) put(t, i, i * 7, static_cast<int>(i));
    EXPECT_EQ(t.size(), c.entries);
    EXPECT_EQ(t.capacity(), c.capacity);
  }
}

TEST(OpenTable, ReserveMakesRoomAtOnce) {
  struct Case {
    std::size_t first, reserved, capacity;
  };
  const std::vector<Case> cases = {{16, 0, 16}, {16, 8, 16}, {16, 9, 32}, {4, 100, 256}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.reserved) + " reserved");
    Table t(c.first);
    t.reserve(c.reserved);
    EXPECT_EQ(t.capacity(), c.capacity);
    for (std::size_t i = 1; i <= c.reserved; ++i) put(t, i, i, 0);
    EXPECT_EQ(t.capacity(), c.capacity);  // no growth for what was reserved
  }
  // Reserving less than the table holds keeps it and its entries.
  Table t(4);
  for (std::uint64_t k = 1; k <= 10; ++k) put(t, k, k, static_cast<int>(k));
  const std::size_t cap = t.capacity();
  t.reserve(2);
  EXPECT_EQ(t.capacity(), cap);
  EXPECT_EQ(get(t, 10, 10)->value, 10);
}

// Every key is found with its value, before and after the growths that the inserts cause, and
// an absent key is not, whatever the collisions: equal hashes, hashes at the end of the array
// (the probe wraps around), hashes far above the capacity.
TEST(OpenTable, FindsEveryKeyThroughCollisions) {
  struct Case {
    const char* what;
    std::vector<std::uint64_t> hashes;  // of keys 1, 2, ...
  };
  const std::vector<Case> cases = {
      {"distinct", {0, 1, 2, 3, 4, 5}},
      {"all equal", {5, 5, 5, 5, 5, 5, 5, 5, 5}},
      {"wrapping", {15, 15, 15, 31, 31, 63, 63, 63}},
      {"high bits only", {1ull << 40, 2ull << 40, 3ull << 40, 1ull << 63}},
      {"runs that meet", {1, 2, 1, 2, 3, 1, 4, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Table t(16);
    EXPECT_EQ(get(t, 1, c.hashes[0]), nullptr);  // an empty table has no slots at all
    for (std::size_t i = 0; i < c.hashes.size(); ++i) {
      EXPECT_TRUE(put(t, i + 1, c.hashes[i], static_cast<int>(100 + i)));
      for (std::size_t j = 0; j <= i; ++j) {
        const Slot* s = get(t, j + 1, c.hashes[j]);
        ASSERT_NE(s, nullptr) << "key " << j + 1 << " after inserting " << i + 1;
        EXPECT_EQ(s->value, static_cast<int>(100 + j));
      }
    }
    for (std::uint64_t h : c.hashes) EXPECT_EQ(get(t, 1000, h), nullptr);
    EXPECT_EQ(t.size(), c.hashes.size());
  }
}

TEST(OpenTable, KeepsTheFirstValueOfAKey) {
  Table t(4);
  for (std::uint64_t k = 1; k <= 20; ++k) EXPECT_TRUE(put(t, k, k % 3, static_cast<int>(k)));
  for (std::uint64_t k = 1; k <= 20; ++k) EXPECT_FALSE(put(t, k, k % 3, -1));
  EXPECT_EQ(t.size(), 20u);
  for (std::uint64_t k = 1; k <= 20; ++k) EXPECT_EQ(get(t, k, k % 3)->value, static_cast<int>(k));
}

}  // namespace
}  // namespace sigcheck
