/*
 * Compares the printed text of context entries and of context differences with exact strings.
 * ds_ctxtype prints how its argument differs from the context it was last given, then makes that
 * argument the new baseline, so the calls within a test depend on their order. The baseline
 * outlives a single test, which is why the tests that print differences start from
 * reset_last_shown_ctx.
 */
#include "context_print.h"

#include <gtest/gtest.h>

#include "support.h"
#include "typing_context.h"

namespace sigcheck {
namespace {

using namespace test;

const Tp nat = fam("nat");

// A component with no arguments prints as its bare head, so h with {} gives "h" while f with {z_3}
// gets a parenthesised list. An equation between terms keeps its brackets even when it has no
// assumptions: "[]".
TEST(ContextPrint, Entries) {
  Tp nat2nat = mk_arrow(nat, nat);
  Assumption one{AssumpComp{N("f"), {N("z_3")}}, AssumpComp{N("g"), {N("z_4")}}};
  Assumption bare{AssumpComp{N("h"), {}}, AssumpComp{N("k"), {N("a"), N("b")}}};
  struct Case {
    std::string printed, expected;
  } cases[] = {
      {ds_ctxname(CtxEntry::eq_tm(var("x"), var("y"), nat, {})), "[=tm]x = y : nat[]"},
      {ds_ctxname(CtxEntry::eq_tm(var("x"), var("y"), nat, {one})),
       "[=tm]x = y : nat[f" + D + "(z_3) = g" + D + "(z_4)]"},
      {ds_assump({one, bare}), "[f" + D + "(z_3) = g" + D + "(z_4), h = k" + D + "(a, b)]"},
      {ds_ctxname(uvar("u_2", UvarSort::UvarTp, UvarRes::resolved_tp(nat2nat))),
       "[U][tp]u_2 -> (resolved as  { _ : nat } nat)"},
      {ds_uvar_res(UvarRes::resolved_tm(mk_lam(N("z_5"), var("z_5")), nat2nat)),
       "(resolved as  [ z_5 ] z_5 of type  { _ : nat } nat)"},
      {ds_ctxname(CtxEntry::regular(G("u_5"), nat)), "[r]u_5 : nat"},
      {ds_ctxname(free_var("X", fam(G("u_2")))), "[F]X : u_2"},
      {ds_ctxname(CtxEntry::eq_tp(nat, nat2nat)), "[=tp]nat =  { _ : nat } nat"},
      {ds_ctxname(uvar("u_9", UvarSort::UvarTm)), "[U][tm]u_9 -> unresolved"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.printed, c.expected);
}

TEST(ContextPrint, DifferenceAgainstLastShown) {
  reset_last_shown_ctx();
  Ctx x = ctx_of({reg("x", nat)});
  // Two entries share the text u_4, one a uvar and one regular, and both must be listed. The entry
  // pushed last is printed first.
  Ctx three = x.push(uvar("u_4", UvarSort::UvarTm)).push(CtxEntry::regular(G("u_4"), nat));
  EXPECT_EQ(ds_ctxtype(three), "{+ [r]u_4 : nat" + SEP + "+ [U][tm]u_4 -> unresolved" + SEP +
                                   "+ [r]x : nat} (additions only)");
  // The baseline is now `three`, so going back to x shows its two later entries as removed, while
  // the shared entry for x stays out.
  EXPECT_EQ(ds_ctxtype(x),
            "{- [r]u_4 : nat" + SEP + "- [U][tm]u_4 -> unresolved} (additions only)");
  EXPECT_EQ(ds_ctxtype(x), "{} (additions only)");
  // An equal context built apart from the baseline shares no cell with it.
  EXPECT_EQ(ds_ctxtype(ctx_of({reg("x", nat)})), "{} (additions only)");

  reset_last_shown_ctx();
  EXPECT_EQ(ds_ctxtype(Ctx()), "{} (additions only)");
  EXPECT_EQ(ds_ctx_line(x), " \tin context {+ [r]x : nat} (additions only)");
}

TEST(ContextPrint, TheBaselineKeepsEntriesNotCells) {
  reset_last_shown_ctx();
  // Interned out here so that the bindings can still be counted once the context in the block is
  // gone.
  const Sym w = S("printed_binding_w");
  {
    Ctx printed = ctx_of({reg("printed_binding_w", nat), reg("x", nat)});
    ds_ctxtype(printed);
  }
  // The printed context is gone; its binding no longer counts, yet the difference is as before.
  EXPECT_EQ(live_bindings(w), 0u);
  EXPECT_EQ(ds_ctxtype(ctx_of({reg("x", nat)})), "{- [r]printed_binding_w : nat} (additions only)");
}

// Removals follow the old context's order and additions the new one's. `keep` is in both and is
// left out; c lies behind it in the new context and must still be found.
TEST(ContextPrint, RemovedFirstThenAdded) {
  reset_last_shown_ctx();
  Tp vec = fam("vec", {var("n")});
  ds_ctxtype(ctx_of({reg("b", nat), reg("a", nat), reg("keep", nat)}));
  // a's type was rewritten: it shows once with its old text and once with its new one.
  EXPECT_EQ(ds_ctxtype(ctx_of({reg("d", nat), reg("a", vec), reg("keep", nat), reg("c", nat)})),
            "{- [r]b : nat" + SEP + "- [r]a : nat" + SEP + "+ [r]d : nat" + SEP + "+ [r]a : vec" +
                D + "(n)" + SEP + "+ [r]c : nat} (additions only)");
}

TEST(ContextPrint, MembershipNotCounting) {
  reset_last_shown_ctx();
  Ctx once = ctx_of({reg("x", nat)});
  // Pushed onto the baseline itself: the older copy is the shared tail.
  Ctx twice = once.push(reg("x", nat));
  // The baseline is still empty here, so both copies count as new. In the next call x is present
  // on both sides, and losing one copy shows nothing.
  EXPECT_EQ(ds_ctxtype(twice), "{+ [r]x : nat" + SEP + "+ [r]x : nat} (additions only)");
  EXPECT_EQ(ds_ctxtype(once), "{} (additions only)");
  EXPECT_EQ(ds_ctxtype(twice), "{} (additions only)");
  EXPECT_EQ(ds_ctxtype(ctx_of({reg("y", nat), reg("x", nat), reg("x", nat)})),
            "{+ [r]y : nat} (additions only)");
  // The baseline moves on every call and holds the context last printed.
  EXPECT_EQ(ds_ctxtype(Ctx()),
            "{- [r]y : nat" + SEP + "- [r]x : nat" + SEP + "- [r]x : nat} (additions only)");
}

// An entry comparison that overlooked the differing field would print "{}" for its pair. The Name
// and Gen pair prints the same text on both sides, so comparing printed text would not do either.
TEST(ContextPrint, EntriesDifferingInOneFieldAreDistinct) {
  Assumption fg{AssumpComp{N("f"), {N("x")}}, AssumpComp{N("g"), {N("y")}}};
  Assumption fh{AssumpComp{N("f"), {N("x")}}, AssumpComp{N("g"), {N("z")}}};
  struct Case {
    CtxEntry before, now;
  } cases[] = {
      {CtxEntry::eq_tm(var("a"), var("b"), nat, {fg}),
       CtxEntry::eq_tm(var("a"), var("b"), nat, {fh})},
      {CtxEntry::eq_tm(var("a"), var("b"), nat, {fg}),
       CtxEntry::eq_tm(var("a"), var("b"), nat, {})},
      {uvar("u_2", UvarSort::UvarTp), uvar("u_2", UvarSort::UvarTm)},
      {uvar("u_2", UvarSort::UvarTm, UvarRes::resolved_tm(var("a"), nat)),
       uvar("u_2", UvarSort::UvarTm, UvarRes::resolved_tm(var("a"), fam("vec")))},
      {reg("u_2", nat), CtxEntry::regular(G("u_2"), nat)},
      {CtxEntry::eq_tp(nat, nat), CtxEntry::eq_tp(nat, fam("vec"))},
  };
  for (const auto& c : cases) {
    // Without a reset for each case, the previous case's `now` would join the removed entries.
    reset_last_shown_ctx();
    ds_ctxtype(ctx_of({c.before}));
    EXPECT_EQ(ds_ctxtype(ctx_of({c.now})),
              "{- " + ds_ctxname(c.before) + SEP + "+ " + ds_ctxname(c.now) + "} (additions only)");
  }
}

}  // namespace
}  // namespace sigcheck
