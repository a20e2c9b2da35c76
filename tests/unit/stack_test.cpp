#include "stack.h"

#include <gtest/gtest.h>
#include <pthread.h>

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
