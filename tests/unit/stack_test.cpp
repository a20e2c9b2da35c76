#include "stack.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <cstdint>
#include <string>

#include "failure.h"

namespace sigcheck {
namespace {

// A recursion that holds some stack per level, like the checker's mutually recursive walks.
int descend(int depth, int fail_at) {
  stack_guard();
  volatile char pad[256];
  pad[0] = static_cast<char>(depth);
  if (depth == fail_at) fail("bottom");
  return with_context([&] { return "\n level " + std::to_string(depth % 10); },
                      [&] { return descend(depth + 1, fail_at) + pad[0]; });
}

TEST(Stack, RunawayRecursionEndsInResourceError) {
  bool stopped = false;
  run_on_large_stack([&] {
    try {
      descend(0, -1);
    } catch (const ResourceError& e) {
      stopped = true;
      EXPECT_STREQ(e.what(), "nesting too deep");
    }
    // The stack that the error unwound is usable again at once.
    try {
      descend(0, 100000);
    } catch (const Failure& f) {
      EXPECT_EQ(f.message().substr(0, 6), "bottom");
    }
  });
  EXPECT_TRUE(stopped);
}

// A failure deep below a catching frame collects one line per level on its way out; every
// handler runs on stack that the unwinding left behind.
TEST(Stack, DeepFailureCollectsEveryLine) {
  constexpr int kDepth = 300000;
  std::string message;
  run_on_large_stack([&] {
    try {
      descend(0, kDepth);
    } catch (const Failure& f) {
      message = f.message();
    }
  });
  ASSERT_EQ(message.substr(0, 6), "bottom");
  EXPECT_EQ(message.size(), 6 + kDepth * std::string("\n level 0").size());
}

TEST(Stack, ErrorsOfTheJobReachTheCaller) {
  EXPECT_THROW(run_on_large_stack([] { fail("x"); }), Failure);
  EXPECT_THROW(run_on_large_stack([] { throw ResourceError(); }), ResourceError);
}

// A stack larger than any address space: the sizes are halved until a thread can be made, and
// the job runs there, never on the caller's thread.
TEST(Stack, AStackThatCannotBeHadIsHalved) {
  constexpr std::size_t kHuge = std::size_t{1} << 62;
  pthread_t caller = pthread_self();
  bool elsewhere = false;
  run_on_large_stack([&] { elsewhere = !pthread_equal(pthread_self(), caller); }, kHuge);
  EXPECT_TRUE(elsewhere);
  EXPECT_LT(last_stack_size(), kHuge);
  EXPECT_GE(last_stack_size(), kSmallestStack);
  EXPECT_EQ(kHuge % last_stack_size(), 0u);
}

constexpr std::size_t kMiB = std::size_t{1} << 20;

// Under an address-space limit the stack takes a quarter of the room, within the floor and the
// size asked for.
TEST(Stack, TheStackIsAQuarterOfTheRoom) {
  struct Row {
    std::size_t room, bytes, stack;
  };
  const Row rows[] = {
      {SIZE_MAX, kLargeStack, kLargeStack},  // no limit
      {SIZE_MAX, 8 * kMiB, 8 * kMiB},
      {0, kLargeStack, kSmallestStack},          // no room: the floor, which then fails
      {40 * kMiB, kLargeStack, kSmallestStack},  // a quarter below the floor
      {100 * kMiB, kLargeStack, 25 * kMiB},
      {100 * kMiB + 5, kLargeStack, 25 * kMiB},  // whole pages
      {380 * kMiB, kLargeStack, 95 * kMiB},
      {16384 * kMiB, kLargeStack, kLargeStack},  // a quarter above the largest
      {40 * kMiB, 8 * kMiB, 8 * kMiB},           // a size below the floor stays
      {0, 8 * kMiB, 8 * kMiB},
      {400 * kMiB, 64 * kMiB, 64 * kMiB},
  };
  for (const Row& r : rows)
    EXPECT_EQ(stack_size_for_room(r.room, r.bytes), r.stack) << r.room << " " << r.bytes;
}

// What the stack leaves of the room never shrinks as the room grows (looked at every 16 KiB:
// the stack grows a page per four of room), so a run that fits under a limit fits under more.
TEST(Stack, TheHeapsShareGrowsWithTheRoom) {
  std::size_t last = 0;
  for (std::size_t room = kSmallestStack; room <= 3 * kLargeStack * 4; room += 16 << 10) {
    std::size_t heap = room - stack_size_for_room(room);
    ASSERT_GE(heap, last) << room;
    last = heap;
  }
}

// No stack at all (here: one too small for any thread): the job does not run.
TEST(Stack, NoStackIsAResourceErrorAndTheJobDoesNotRun) {
  bool ran = false;
  try {
    run_on_large_stack([&] { ran = true; }, 1);
    ADD_FAILURE() << "no error";
  } catch (const ResourceError& e) {
    EXPECT_STREQ(e.what(), "no room for the checker's stack");
  }
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace sigcheck
