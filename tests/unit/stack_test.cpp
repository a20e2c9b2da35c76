#include "stack.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace sigcheck
