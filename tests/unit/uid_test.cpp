#include "uid.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "start.h"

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

// A draw passes over the numbers whose text of its own prefix the input uses.
TEST(Uid, DrawsPassOverReservedTexts) {
  struct Case {
    const char* what;
    std::vector<const char*> reserved;
    const char* draws;  // 'z' or 'u' per draw
    std::vector<std::string> expected;
  };
  std::vector<Case> cases = {
      {"nothing reserved", {}, "zuz", {"z_2", "u_3", "z_4"}},
      {"a reserved z text", {"z_2"}, "zz", {"z_3", "z_4"}},
      {"a run of reserved texts is passed in one draw",
       {"z_4", "z_2", "z_3"},
       "zz",
       {"z_5", "z_6"}},
      {"reserved twice counts once", {"z_3", "z_3"}, "zzz", {"z_2", "z_4", "z_5"}},
      {"a z text does not hold back a u draw", {"z_2", "z_3"}, "uz", {"u_2", "z_4"}},
      {"a u text does not hold back a z draw", {"u_2"}, "zu", {"z_2", "u_3"}},
      {"a number passed by the other prefix is not skipped again",
       {"z_3"},
       "uuz",
       {"u_2", "u_3", "z_4"}},
      {"texts that no draw can return reserve nothing",
       {"z_02", "z_0", "z_1", "z_", "z_2a", "z2", "Z_2", "uz_2", "z_99999999999999999999", "x_3"},
       "zz",
       {"z_2", "z_3"}},
  };
  for (const Case& c : cases) {
    reset_uid_counter();
    for (const char* r : c.reserved) reserve_name(r);
    std::vector<std::string> got;
    for (const char* d = c.draws; *d; ++d) got.push_back(*d == 'z' ? nextz() : nextu());
    EXPECT_EQ(got, c.expected) << c.what;
    EXPECT_EQ(uid_draws, std::string(c.draws).size()) << c.what;
  }
}

// skip_draws(n) leaves the counter where n nextz draws leave it, reserved texts or not.
TEST(Uid, SkippingMatchesDrawing) {
  const std::vector<std::vector<const char*>> reserved = {
      {}, {"z_2"}, {"z_5", "z_6", "z_9"}, {"u_3", "z_4"}, {"z_3", "z_30"}};
  for (const auto& rs : reserved) {
    for (std::uint64_t before = 0; before < 3; ++before) {
      for (std::uint64_t n = 0; n < 12; ++n) {
        auto run = [&](bool skip) {
          reset_uid_counter();
          for (const char* r : rs) reserve_name(r);
          for (std::uint64_t i = 0; i < before; ++i) nextu();
          if (skip) {
            skip_draws(n);
          } else {
            for (std::uint64_t i = 0; i < n; ++i) nextz();
          }
          return std::vector<std::uint64_t>{uid_counter, uid_draws, std::stoull(nextz().substr(2))};
        };
        EXPECT_EQ(run(true), run(false))
            << rs.size() << " reserved, " << before << " u draws, n " << n;
      }
    }
  }
}

// A record keeps the "z_" numbers actually drawn, reserved ones passed over, skipped draws
// included and "u_" draws left out; an inner record hands its numbers on to the outer one.
TEST(Uid, RecordsKeepTheNumbersDrawn) {
  reset_uid_counter();
  reserve_name("z_3");
  DrawRecord outer;
  EXPECT_EQ(nextz(), "z_2");
  {
    DrawRecord inner;
    EXPECT_EQ(nextz(), "z_4");
    EXPECT_EQ(nextu(), "u_5");
    skip_draws(2);
    EXPECT_EQ(inner.z_numbers(), (std::vector<std::uint64_t>{4, 6, 7}));
  }
  EXPECT_EQ(outer.z_numbers(), (std::vector<std::uint64_t>{2, 4, 6, 7}));
  EXPECT_EQ(uid_draws, 5u);
}

TEST(Uid, ResetAndClearForgetReservedTexts) {
  reset_uid_counter();
  reserve_name("z_2");
  reset_uid_counter();
  EXPECT_EQ(nextz(), "z_2");
  reset_uid_counter();
  reserve_name("u_2");
  clear_reserved_names();
  EXPECT_EQ(nextu(), "u_2");
}

// The pipeline reserves the texts of the input it checks, in place of those reserved before.
TEST(Uid, AnInputReservesItsOwnIdentifiers) {
  const std::string hole = "nat : type. P : nat -> type. c : P _.";
  reset_uid_counter();
  reserve_name("u_2");  // left from an earlier input
  EXPECT_EQ(check_text(hole),
            "nat (0) : type.\nP (0) :  { _ : nat } type.\nc (1) :  { u_2 : nat } P ⋅ (u_2)");
  reset_uid_counter();
  EXPECT_EQ(check_text("u_2 : type. " + hole),
            "u_2 (0) : type.\nnat (0) : type.\nP (0) :  { _ : nat } type.\n"
            "c (1) :  { u_3 : nat } P ⋅ (u_3)");
}

}  // namespace
}  // namespace sigcheck
