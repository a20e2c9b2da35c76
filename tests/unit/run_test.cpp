#include "run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context_print.h"
#include "stack.h"
#include "start.h"
#include "support.h"
#include "typing_context.h"
#include "uid.h"

namespace sigcheck {
namespace {

using namespace test;

const char kSig[] =
    "nat : type.\nz : nat.\ns : nat -> nat.\nvec : nat -> type.\n"
    "nil : vec z.\ncons : nat -> vec N -> vec (s N).\nbad : vec (s z) = nil.\n";

// A run starts from the start-up state: the counter, no reserved names, nothing shown yet;
// the state it replaced comes back when it ends.
TEST(Run, StartsFreshAndGivesTheOuterStateBack) {
  reset_uid_counter();
  reserve_name("z_3");
  EXPECT_EQ(nextz(), "z_2");
  const std::uint64_t outer_draws = uid_draws;
  const Ctx shown = ctx_of({reg("x", fam("nat"))});
  ds_ctxtype(shown);
  {
    FreshRun run;
    EXPECT_EQ(uid_draws, 0u);
    EXPECT_EQ(nextz(), "z_2");
    EXPECT_EQ(nextz(), "z_3");  // the outer run's reserved text is not this run's
    EXPECT_EQ(ds_ctxtype(ctx_of({reg("y", fam("a"))})), "{+ [r]y : a} (additions only)");
    {
      FreshRun inner;
      EXPECT_EQ(nextu(), "u_2");
    }
    EXPECT_EQ(nextz(), "z_4");
  }
  EXPECT_EQ(uid_draws, outer_draws);
  EXPECT_EQ(nextz(), "z_4");  // z_3 is still reserved out here
  // The outer run still prints against the context it showed last.
  EXPECT_EQ(ds_ctxtype(shown), "{} (additions only)");
}

// Each run has its own texts: the table does not grow from one run to the next, and a text
// interned in one run is numbered as in any other. "" and "_" are shared by every run, as are
// the nodes made from them once for the process.
TEST(Run, TextsBelongToTheRun) {
  std::vector<std::uint32_t> serials;
  for (int round = 0; round < 3; ++round) {
    FreshRun run;
    std::vector<std::uint32_t> now;
    for (int i = 0; i < 100; ++i) now.push_back(S(numbered("t", i)).serial());
    if (round > 0) {
      EXPECT_EQ(now, serials);
    }
    serials = now;
    EXPECT_EQ(S(""), Sym());
    EXPECT_EQ(S("_"), Id::placeholder().sym());
    EXPECT_TRUE(mk_type().is_type());
    EXPECT_EQ(ds_weaktp(mk_wbase_arrow()), "* -> *");
  }
}

// The pipeline runs each text in a run of its own: the same text gives the same output, fresh
// names included, whatever came before, and leaves the caller's state as it was.
TEST(Run, EachCheckIsARunOfItsOwn) {
  const std::string good =
      "nat : type.\nz : nat.\nvec : nat -> type.\nnil : vec z.\n"
      "f : {x : nat} vec x -> type.\ng : f z nil -> type.\nh : vec N -> type.\n";
  const std::string first = check_text(good);
  const std::string failed = failure_of([] { check_text(kSig); });
  EXPECT_NE(failed, "(no failure)");
  reset_uid_counter();
  for (int i = 0; i < 10; ++i) nextz();
  const std::uint64_t draws = uid_draws;
  EXPECT_EQ(check_text(good), first);
  EXPECT_EQ(failure_of([] { check_text(kSig); }), failed);
  EXPECT_EQ(uid_draws, draws);
  EXPECT_EQ(nextz(), "z_12");
  // A run left to the process's exit (whose last declaration's context is kept, not freed)
  // prints the same and fails the same, and puts the caller's state back all the same; a
  // signature with a definition after its last declaration checks the bodies as before.
  const std::string with_body = good + "d : nat = z.\nlast : vec N -> type.\n";
  const std::string body_first = check_text(with_body);
  for (const std::string& text : {good, with_body})
    EXPECT_EQ(check_text(text, true), text == good ? first : body_first);
  EXPECT_EQ(failure_of([] { check_text(kSig, true); }), failed);
  EXPECT_EQ(uid_draws, draws + 1);
  EXPECT_EQ(nextz(), "z_13");
}

#if defined(SIGCHECK_ASAN)
// Under AddressSanitizer a run that ends while one of its nodes is still held stops the program
// (the pool, which would hide the use after the run, is off there).
TEST(RunDeathTest, ANodeThatOutlivesItsRunStopsTheProgram) {
  EXPECT_DEATH(
      {
        Tm kept;
        {
          FreshRun run;
          kept = mk_var(N("x"));
        }
      },
      "nodes outlive their run");
}
#endif

}  // namespace
}  // namespace sigcheck
