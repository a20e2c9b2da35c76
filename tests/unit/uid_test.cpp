#include "uid.h"

#include <gtest/gtest.h>

namespace sigcheck {
namespace {

TEST(Uid, FirstNameEndsInTwo) {
  reset_uid_counter();
  EXPECT_EQ(nextu(), "u_2");
  reset_uid_counter();
  EXPECT_EQ(nextz(), "z_2");
}

TEST(Uid, PrefixesShareOneCounter) {
  reset_uid_counter();
  EXPECT_EQ(nextz(), "z_2");
  EXPECT_EQ(nextu(), "u_3");
  EXPECT_EQ(nextz(), "z_4");
  EXPECT_EQ(uid_counter, 4u);
}

TEST(Uid, SkippedDrawsNumberLaterNamesAsDrawnOnesWould) {
  reset_uid_counter();
  EXPECT_EQ(nextz(), "z_2");
  skip_draws(3);
  EXPECT_EQ(uid_draws, 4u);
  EXPECT_EQ(nextu(), "u_6");
  EXPECT_EQ(uid_draws, 5u);
}

}  // namespace
}  // namespace sigcheck
