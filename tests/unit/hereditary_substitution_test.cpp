#include "hereditary_substitution.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "failure.h"
#include "run.h"
#include "stack.h"
#include "support.h"
#include "uid.h"

namespace sigcheck {
namespace {

using namespace test;

// A spine of the arguments; the base weak type and the weak arrow.
Spine sp(std::vector<Tm> args) { return Spine(std::move(args)); }
WeakTp B() { return mk_wbase(); }
WeakTp Ar(WeakTp a, WeakTp b) { return mk_warrow(std::move(a), std::move(b)); }

// The message of the failure that f raises, or "" (and a test failure) if it returns.
std::string failure_of(const std::function<void()>& f) {
  // Only Failure is caught here; another exception leaves the helper and fails the running test
  // through gtest.
  try {
    f();
  } catch (const Failure& e) {
    return e.message();
  }
  ADD_FAILURE() << "expected a failure";
  return "";
}

// A result and the number of names drawn while computing it, from a counter at 1.
struct Case {
  const char* what;
  // Must make the library call itself, because the counter is reset just before run and read just
  // after it.
  std::function<std::string()> run;  // prints the result
  std::string expected;              // with "." for the head-spine separator
  std::uint64_t names;
};

// After a reset the counter is 1 and the first fresh name is z_2, which leaves the counter at 2.
// Subtracting 1 therefore gives the number of names drawn, and a row with two names may show z_2
// and z_3.
void run_cases(const std::vector<Case>& cases) {
  for (const auto& c : cases) {
    reset_uid_counter();
    EXPECT_EQ(c.run(), dots(c.expected)) << c.what;
    EXPECT_EQ(uid_counter - 1, c.names) << c.what;
  }
}

const char kNoContract[] = "Cannot eta-contract lambda, last element does not match abstraction";

// ----- Eta-expansion -----

TEST(EtaExpand, Cases) {
  WeakTp bb = Ar(B(), B());
  // In the row with three names, f has the index (* -> *) -> * -> *. z_2 is drawn for the first
  // argument and expanded at * -> *, which draws z_3 and gives [z_3] z_2.(z_3); only then does the
  // second argument draw z_4.
  run_cases({
      {"lambda at base", [] { return ds_tm(eta_expand(lam("x", v("x")), B())); }, " [ x ] x", 0},
      {"head at meta",
       [] { return ds_tm(eta_expand(app("f", {v("a")}), mk_wmeta(Sym::intern("u_3")))); }, "f.(a)",
       0},
      {"head at one arrow", [&] { return ds_tm(eta_expand(app("h", {v("a")}), bb)); },
       " [ z_2 ] h.(a, z_2)", 1},
      {"lambda keeps its binder",
       [&] { return ds_tm(eta_expand(lam("x", app("f", {v("x")})), Ar(B(), bb))); },
       " [ x ]  [ z_2 ] f.(x, z_2)", 1},
      {"three names", [&] { return ds_tm(eta_expand(v("f"), Ar(bb, bb))); },
       " [ z_2 ]  [ z_4 ] f.( [ z_3 ] z_2.(z_3), z_4)", 3},
      {"the new variable is expanded at its own type",
       [&] { return ds_tm(eta_expand(app("f", {v("g")}), Ar(bb, B()))); },
       " [ z_2 ] f.(g,  [ z_3 ] z_2.(z_3))", 2},
      {"gen and placeholder heads",
       [&] {
         // Stored before the second expansion starts, since C++ does not fix the order in which
         // the operands of + are evaluated and the expected text needs z_2 to be drawn on the
         // left.
         std::string first = ds_tm(eta_expand(mk_var(Id::gen("u_9")), bb));
         return first + " | " + ds_tm(eta_expand(mk_var(P), bb));
       },
       " [ z_2 ] u_9.(z_2) |  [ z_3 ] _.(z_3)", 2},
  });
  // Nothing to expand: the very same term comes back.
  Tm m = lam("x", app("f", {v("x")}));
  EXPECT_TRUE(eta_expand(m, B()).same_node(m));
  // The lambda uses up the arrow and its body has nothing to expand at the base index, so even
  // this walked lambda must come back as the same node.
  EXPECT_TRUE(eta_expand(m, Ar(B(), B())).same_node(m));
}

// ----- Eta-contraction -----

TEST(EtaContract, Successes) {
  // Contraction stops at a head with a spine and does not look into its arguments, so the
  // contractible lambda [x] f.(x) stays as it is.
  Tm hs = app("h", {lam("x", app("f", {v("x")})), v("b")});
  EXPECT_TRUE(hered_eta_contract(hs).same_node(hs));
  struct Row {
    Tm in;
    const char* out;
  };
  // Only the last argument is compared with the binder and dropped, which is why the first row
  // keeps one x. In the second row the inner lambda goes first, giving [x] f.(x) and then f. In
  // the fourth, the argument [y] x.(y) contracts to x before it is compared.
  std::vector<Row> rows = {
      {lam("x", app("f", {v("x"), v("x")})), "f.(x)"},
      {lam("x", lam("y", app("f", {v("x"), v("y")}))), "f"},
      {lam("x", lam("y", app("f", {v("a"), v("x"), v("y")}))), "f.(a)"},
      {lam("x", app("f", {lam("y", app("x", {v("y")}))})), "f"},
  };
  for (const auto& r : rows) EXPECT_EQ(ds_tm(hered_eta_contract(r.in)), dots(r.out)) << ds_tm(r.in);
}

TEST(EtaContract, Failures) {
  struct Row {
    Tm in;
    std::string message;
  };
  // The mismatch rows cover a body without arguments (x and c), a last argument that is another
  // variable, and an inner lambda whose last argument x is not its own binder y.
  std::vector<Row> rows = {
      {lam("x", v("x")), kNoContract},
      {lam("x", v("c")), kNoContract},
      {lam("x", app("f", {v("y")})), kNoContract},
      {lam("x", lam("y", app("y", {v("x")}))), kNoContract},
      {mk_lam(P, app("f", {v("a")})), "unexpected placeholder"},
      // The inner lambda is contracted first, so its placeholder is met before the outer
      // lambda's mismatch.
      {lam("x", mk_lam(P, app("f", {v("x")}))), "unexpected placeholder"},
      {mk_lam(P, lam("y", v("g"))), "unexpected placeholder"},
      // A failure contracting the last argument passes through unchanged.
      {lam("x", app("f", {mk_lam(P, v("x"))})), "unexpected placeholder"},
  };
  for (const auto& r : rows)
    EXPECT_EQ(failure_of([&] { hered_eta_contract(r.in); }), r.message) << ds_tm(r.in);
  // Called directly, the helper rejects an empty spine with the same message as a wrong last
  // argument, and otherwise removes just one argument.
  EXPECT_EQ(failure_of([] { removes_spine_tail(N("x"), v("f")); }), kNoContract);
  EXPECT_EQ(ds_tm(removes_spine_tail(N("x"), app("f", {v("x"), v("x")}))), dots("f.(x)"));
}

// ----- Occurrences -----

TEST(Occurs, Cases) {
  // A Gen with the same text as the name x. The two are different ids, so each must be found only
  // by a search for its own kind.
  Tm gen_head = mk_head_spine(Id::gen("x"), sp({v("a")}));
  struct Row {
    const char* what;
    bool got, expected;
  };
  // The calls run while the table is built, not in the loop, so a call that throws ends the test
  // before a row is compared.
  std::vector<Row> rows = {
      {"placeholder never occurs", occurs_in_tm(P, mk_var(P)), false},
      {"bound by the lambda", occurs_in_tm(N("x"), lam("x", v("x"))), false},
      {"under another lambda", occurs_in_tm(N("x"), lam("y", app("f", {v("y"), v("x")}))), true},
      {"in a nested argument", occurs_in_tm(N("x"), app("f", {app("g", {v("x")})})), true},
      {"name against gen head", occurs_in_tm(N("x"), gen_head), false},
      {"gen against gen head", occurs_in_tm(Id::gen("x"), gen_head), true},
      {"binder is no occurrence", occurs_in_tm(N("y"), lam("y", v("x"))), false},
      {"spine, second argument", occurs_in_spine(N("x"), sp({v("a"), v("x")})), true},
      {"empty spine", occurs_in_spine(N("x"), Spine()), false},
      {"pi domain is outside the binder",
       occurs_in_tp(N("x"), pi("x", fam("F", {v("x")}), fam("G", {v("x")}))), true},
      {"pi body is inside", occurs_in_tp(N("x"), pi("x", fam("A"), fam("G", {v("x")}))), false},
      {"family head", occurs_in_tp(N("F"), pi("y", fam("A"), fam("F"))), true},
      {"family argument", occurs_in_tp(N("x"), fam("F", {lam("y", v("x"))})), true},
      {"placeholder in a type", occurs_in_tp(P, mk_family_app(P)), false},
      {"sorts", occurs_in_tp(N("x"), mk_arrow(fam("A"), mk_type())), false},
  };
  for (const auto& r : rows) EXPECT_EQ(r.got, r.expected) << r.what;
}

// Every head's bits are in the mask of each node above it.
void expect_masks_cover(const Tm& m);
// The expression a & ~b keeps the bits of a that b lacks; 0 means the child's mask is contained in
// the parent's.
void expect_masks_cover(const Spine& s) {
  for (const Tm& a : s) {
    EXPECT_EQ(a.heads() & ~s.heads(), 0u);
    expect_masks_cover(a);
  }
}
void expect_masks_cover(const Tm& m) {
  if (m.is_lam()) {
    // Only the body has to be covered. The binder's own bits are not required, since a binder is
    // not an occurrence.
    EXPECT_EQ(m.body().heads() & ~m.heads(), 0u);
    expect_masks_cover(m.body());
    return;
  }
  EXPECT_EQ(m.head().sym().bloom() & ~m.heads(), 0u);
  EXPECT_EQ(m.spine().heads() & ~m.heads(), 0u);
  expect_masks_cover(m.spine());
}

TEST(Occurs, HeadMasksNeverDecideAnOccurrence) {
  const Id x = N("x");
  const auto [a, b] = covering(x);
  auto hs = [](const Id& h, std::vector<Tm> args) {
    return mk_head_spine(h, Spine(std::move(args)));
  };
  const Tm ab = hs(a, {mk_var(b)});  // its mask passes x's test
  // The spine is (a, x, b), so drop_front(2) is (b), drop_front(1) is (x, b) and take(1) is (a).
  // The answer has to follow the elements in the view and not those of the whole spine.
  const Spine axb = sp({mk_var(a), v("x"), mk_var(b)});
  struct Row {
    const char* what;
    bool got, expected;
  } rows[] = {
      {"covering heads, no x", occurs_in_tm(x, ab), false},
      {"x bound beneath them", occurs_in_tm(x, lam("x", hs(a, {mk_var(b), v("x")}))), false},
      {"x free beneath them", occurs_in_tm(x, lam("y", hs(a, {mk_var(b), v("x")}))), true},
      {"a view without the x", occurs_in_spine(x, axb.drop_front(2)), false},
      {"a view with the x", occurs_in_spine(x, axb.drop_front(1)), true},
      {"a prefix without the x", occurs_in_spine(x, axb.take(1)), false},
      {"type, covering heads", occurs_in_tp(x, pi("y", mk_family_app(a), fam("G", {ab}))), false},
      {"type, x bound in the body",
       occurs_in_tp(x, pi("x", mk_family_app(a, sp({ab})), fam("G", {v("x")}))), false},
      {"type, x in a domain", occurs_in_tp(x, pi("y", fam("F", {ab, v("x")}), fam("G"))), true},
  };
  for (const auto& r : rows) EXPECT_EQ(r.got, r.expected) << r.what;
  // Without this cover the first row would prove little, as the mask alone could already rule x
  // out.
  EXPECT_EQ(x.sym().bloom() & ~ab.heads(), 0u);
  expect_masks_cover(lam("y", hs(a, {lam("x", hs(b, {v("x"), ab})), v("w")})));
  // The mask of a type has to gather heads from the domain's family and arguments as well as from
  // the body's, which the check below tests with F, ab, b and q.
  Tp t = pi("y", fam("F", {ab}), mk_family_app(b, sp({v("q")})));
  EXPECT_EQ(
      (ab.heads() | b.sym().bloom() | N("q").sym().bloom() | N("F").sym().bloom()) & ~t.heads(),
      0u);
}

TEST(HSub, UntouchedSubtermsComeBackAsTheyAre) {
  // Neither x nor a binder that could capture the substituted term's variables: the very node
  // comes back and no name is drawn, however long the term.
  Tp chain = fam("P", {v("a"), lam("w", v("w"))});
  for (int i = 0; i < 1000; ++i) chain = mk_pi(N(numbered("b", i).c_str()), fam("A"), chain);
  Tm body = app("f", {v("a")});
  for (int i = 0; i < 1000; ++i) body = mk_lam(N(numbered("b", i).c_str()), body);
  reset_uid_counter();
  const Tm constant = v("kept_c");
  EXPECT_TRUE(h_sub_in_tp(constant, B(), N("x"), chain).same_node(chain));
  EXPECT_TRUE(h_sub_in_tm(constant, B(), N("x"), body).same_node(body));
  EXPECT_TRUE(rename_in_tp(N("kept_new"), N("x"), chain).same_node(chain));
  EXPECT_TRUE(rename_in_tm(N("kept_new"), N("x"), body).same_node(body));
  EXPECT_EQ(uid_counter, 1u);
  // A binder of the term's text somewhere (here b7) makes the walk run and rename.
  EXPECT_EQ(ds_tp(h_sub_in_tp(v("b7"), B(), N("x"), pi("b7", fam("A"), fam("G", {v("b7")})))),
            " { z_2 : A } G" + D + "(z_2)");

  // A variable whose text shares the bloom bits of the chain's family, so that no head mask
  // tells it apart: the chain still comes back as it is, x is still put in where it occurs,
  // and a family named x still fails.
  reset_uid_counter();
  std::string x;
  for (int i = 0; x.empty(); ++i)
    if (Sym::intern(numbered("x", i)).bloom() == Sym::intern("A").bloom()) x = numbered("x", i);
  Tp bare = fam("A");
  for (int i = 0; i < 1000; ++i) bare = mk_pi(N(numbered("b", i).c_str()), fam("A"), bare);
  EXPECT_TRUE(h_sub_in_tp(constant, B(), N(x.c_str()), bare).same_node(bare));
  EXPECT_EQ(
      h_sub_in_tp(constant, B(), N(x.c_str()), mk_pi(N("b"), fam("A"), fam("G", {v(x.c_str())}))),
      mk_pi(N("b"), fam("A"), fam("G", {constant})));
  EXPECT_EQ(failure_of([&] {
              h_sub_in_tp(constant, B(), N(x.c_str()), mk_pi(N("b"), fam(x.c_str()), fam("A")));
            }).rfind("cannot substititute for type name", 0),
            0u);
  // The variable itself fed into its own binder: the chain comes back as it is, a free x is put
  // in for itself, a binder named x ends the walk, and a family named x still fails.
  const Tm self = v(x.c_str());
  EXPECT_TRUE(h_sub_in_tp(self, B(), N(x.c_str()), bare).same_node(bare));
  const Tp uses = mk_pi(N("b"), fam("A"), fam("G", {self}));
  EXPECT_EQ(h_sub_in_tp(self, B(), N(x.c_str()), uses), uses);
  const Tp shadows = mk_pi(N(x.c_str()), fam("A"), fam(x.c_str()));
  EXPECT_TRUE(h_sub_in_tp(self, B(), N(x.c_str()), shadows).same_node(shadows));
  EXPECT_EQ(failure_of([&] {
              h_sub_in_tp(self, B(), N(x.c_str()), mk_pi(N("b"), fam(x.c_str()), fam("A")));
            }).rfind("cannot substititute for type name", 0),
            0u);
  EXPECT_EQ(uid_counter, 1u);
}

// ----- Renaming -----

TEST(Rename, Cases) {
  Id x = N("x"), y = N("y");
  // A binder equal to the new name is replaced even when the old name is absent from its body. The
  // rows that say so pin this, because skipping the work would change the numbers of later names.
  run_cases({
      {"capture in a lambda",
       [&] {
         return ds_tm(rename_in_tm(y, x, lam("y", app("f", {v("x"), v("y")}))));
       },
       " [ z_2 ] f.(y, z_2)", 1},
      {"old bound by the lambda",
       [&] { return ds_tm(rename_in_tm(y, x, lam("x", app("f", {v("x")})))); }, " [ x ] f.(x)", 0},
      {"capture although old does not occur",
       [&] { return ds_tm(rename_in_tm(y, x, lam("y", app("g", {v("y")})))); }, " [ z_2 ] g.(z_2)",
       1},
      {"capture in a pi although old does not occur",
       [&] { return ds_tp(rename_in_tp(y, x, pi("y", fam("A"), fam("G", {v("y")})))); },
       " { z_2 : A } G.(z_2)", 1},
      {"capture, then the inner binder is old",
       [&] {
         // The outer y becomes z_2, and renaming y to z_2 stops at the inner y, which shadows it.
         // Renaming x to y then meets that inner binder as a capture and draws z_3, giving f.(y,
         // z_3).
         return ds_tm(rename_in_tm(y, x, lam("y", lam("y", app("f", {v("x"), v("y")})))));
       },
       " [ z_2 ]  [ z_3 ] f.(y, z_3)", 2},
      {"arguments left to right",
       [&] {
         return ds_tm(rename_in_tm(y, x, app("x", {lam("y", v("x")), lam("y", v("x"))})));
       },
       "y.( [ z_2 ] y,  [ z_3 ] y)", 2},
      {"capture in a pi",
       [&] {
         // The domain lies outside the binder's scope, so its x becomes y directly, while the y
         // bound in the body becomes z_2.
         return ds_tp(rename_in_tp(y, x, pi("y", fam("F", {v("x")}), fam("G", {v("x"), v("y")}))));
       },
       " { z_2 : F.(y) } G.(y, z_2)", 1},
      {"pi binder is old: only the domain",
       [&] { return ds_tp(rename_in_tp(y, x, pi("x", fam("F", {v("x")}), fam("G", {v("x")})))); },
       " { x : F.(y) } G.(x)", 0},
      // The body is renamed (z_2 for the binder, z_3 inside) before the domain (z_4).
      {"pi body before domain",
       [&] {
         Tp a = fam("A");
         return ds_tp(rename_in_tp(y, x,
                                   pi("y", pi("y", a, fam("F", {v("x"), v("y")})),
                                      pi("y", a, fam("G", {v("x"), v("y")})))));
       },
       " { z_2 :  { z_4 : A } F.(y, z_4) }  { z_3 : A } G.(y, z_3)", 3},
      {"placeholder old",
       [&] {
         // The two results are printed without a separator: " [ y ] x" from the term and then "x"
         // from the type. An old placeholder leaves the input alone, so the binder y is kept
         // although it equals the new name.
         return ds_tm(rename_in_tm(y, P, lam("y", v("x")))) + ds_tp(rename_in_tp(y, P, fam("x")));
       },
       " [ y ] xx", 0},
  });
  Tm m = lam("y", app("f", {v("a")}));
  EXPECT_TRUE(rename_in_tm(y, P, m).same_node(m));
  // Here the new name is not the binder and x does not occur, so the walk has no reason to rebuild
  // the term.
  EXPECT_TRUE(rename_in_tm(N("b"), x, m).same_node(m));
}

TEST(Rename, ChecksComeFirst) {
  Id g = Id::gen("u_2");
  struct Row {
    const char* what;
    std::function<void()> run;
    const char* message;
  };
  // The new id is checked before the old one, so renaming a placeholder to a placeholder fails
  // instead of returning the input. The sorts show that the checks run even where there is nothing
  // to rename.
  std::vector<Row> rows = {
      {"to placeholder, from placeholder", [] { rename_in_tm(P, P, v("a")); },
       "cannot rename to a placeholder"},
      {"to placeholder on type", [] { rename_in_tp(P, N("x"), mk_type()); },
       "cannot rename to a placeholder"},
      {"to gen", [&] { rename_in_tm(g, N("x"), v("a")); }, "cannot rename to a gen"},
      {"to gen on type", [&] { rename_in_tp(g, P, mk_type()); }, "cannot rename to a gen"},
      {"from gen", [&] { rename_in_tm(N("x"), g, v("a")); }, "warning: Gen subst hs7"},
      {"from gen on type", [&] { rename_in_tp(N("x"), g, mk_type()); }, "warning: Gen subst hs7"},
  };
  for (const auto& r : rows) EXPECT_EQ(failure_of(r.run), r.message) << r.what;
}

// ----- Hereditary substitution -----

TEST(HSub, Terms) {
  Id x = N("x");
  WeakTp bb = Ar(B(), B());
  WeakTp bbb = Ar(B(), bb);
  run_cases({
      {"beta step",
       [&] { return ds_tm(h_sub_in_tm(lam("z", app("g", {v("z")})), bb, x, app("x", {v("a")}))); },
       "g.(a)", 0},
      {"head fed two arguments, one name each",
       [&] {
         // g is no lambda, so feeding expands it to [z_2] g.(z_2) and consumes a. The result g.(a)
         // is expanded again with z_3 and consumes b, which makes two names in all.
         return ds_tm(h_sub_in_tm(v("g"), bbb, x, app("x", {v("a"), v("b")})));
       },
       "g.(a, b)", 2},
      {"bare variable: nothing fed",
       [&] { return ds_tm(h_sub_in_tm(lam("z", v("z")), bb, x, v("x"))); }, " [ z ] z", 0},
      {"partly consumed",
       [&] {
         // After a is consumed the spine is empty, so the remaining lambda over w is the result,
         // though the index still has an arrow.
         return ds_tm(h_sub_in_tm(lam("z", lam("w", app("g", {v("z"), v("w")}))), bbb, x,
                                  app("x", {v("a")})));
       },
       " [ w ] g.(a, w)", 0},
      {"placeholder lambda drops its argument",
       [&] { return ds_tm(h_sub_in_tm(mk_lam(P, v("g")), bb, x, app("x", {v("a")}))); }, "g", 0},
      {"capture",
       [&] {
         return ds_tm(h_sub_in_tm(v("y"), B(), x, lam("y", app("f", {v("x"), v("y")}))));
       },
       " [ z_2 ] f.(y, z_2)", 1},
      {"capture although x does not occur",
       [&] { return ds_tm(h_sub_in_tm(v("y"), B(), x, lam("y", app("g", {v("y")})))); },
       " [ z_2 ] g.(z_2)", 1},
      {"binder equal to x stops it",
       [&] {
         return ds_tm(h_sub_in_tm(v("c"), B(), x, app("f", {v("x"), lam("x", v("x"))})));
       },
       "f.(c,  [ x ] x)", 0},
      {"placeholder variable",
       [&] {
         // With a placeholder as the variable, input comes back unchanged: the binder y is not
         // renamed although it occurs in the substituted term, and the placeholder heads are not
         // replaced. No name is drawn, so the order of these calls has no effect.
         return ds_tm(h_sub_in_tm(v("y"), B(), P, lam("y", mk_var(P)))) + " | " +
                ds_tp(h_sub_in_tp(v("y"), B(), P, pi("y", fam("A"), mk_family_app(P)))) + " | " +
                ds_tp(h_sub_tp_in_tp(pi("y", fam("A"), fam("B")), P, mk_family_app(P)));
       },
       " [ y ] _ |  { y : A } _ | _", 0},
      // The argument's capture (z_2) is drawn before the feeding's variable (z_3).
      {"arguments before feeding",
       [&] { return ds_tm(h_sub_in_tm(app("g", {v("y")}), bb, x, app("x", {lam("y", v("y"))}))); },
       "g.(y,  [ z_2 ] z_2)", 2},
      // Feeding y into g(λy. y): the existing argument's binder is renamed (z_3) on the way.
      {"feeding renames inside existing arguments",
       [&] { return ds_tm(h_sub_feed_spine(sp({v("y")}), app("g", {lam("y", v("y"))}), bb)); },
       "g.( [ z_3 ] z_3, y)", 2},
  });
  // A Gen replaces only heads that are the same Gen.
  Id u = Id::gen("u_3");
  // The Gen u_3 and the name u_3 print alike, so the results are compared as terms and not as
  // text.
  Tm m = app("f", {mk_var(u), v("u_3")});
  EXPECT_EQ(h_sub_in_tm(v("c"), B(), u, m), app("f", {v("c"), v("u_3")}));
  EXPECT_EQ(h_sub_in_tm(v("c"), B(), N("u_3"), m), app("f", {mk_var(u), v("c")}));
}

TEST(HSub, Types) {
  Id x = N("x");
  Id u5 = Id::gen("u_5");
  // A type with one binder: instantiating a metavariable applied to one argument feeds that
  // argument into x, so u_5.(a) becomes F.(a).
  Tp s = pi("x", fam("nat"), fam("F", {v("x")}));
  run_cases({
      {"pi binder equal to x: only the domain",
       [&] {
         return ds_tp(h_sub_in_tp(v("c"), B(), x, pi("x", fam("F", {v("x")}), fam("G", {v("x")}))));
       },
       " { x : F.(c) } G.(x)", 0},
      {"family arguments",
       [&] {
         return ds_tp(h_sub_in_tp(v("c"), B(), x, fam("F", {v("x"), v("y")})));
       },
       "F.(c, y)", 0},
      // Body before domain: the body's capture gets z_2, the domain's z_3.
      {"pi body before domain",
       [&] {
         Tp nat = fam("nat");
         return ds_tp(h_sub_in_tp(v("y"), B(), x,
                                  pi("w", pi("y", nat, fam("F", {v("x"), v("y")})),
                                     pi("y", nat, fam("G", {v("x"), v("y")})))));
       },
       " { w :  { z_3 : nat } F.(y, z_3) }  { z_2 : nat } G.(y, z_2)", 2},
      {"metavariable instantiated",
       [&] {
         return ds_tp(h_sub_tp_in_tp(
             s, u5, pi("y", mk_family_app(u5, sp({v("a")})), mk_family_app(u5, sp({v("b")})))));
       },
       " { y : F.(a) } F.(b)", 0},
      {"metavariable instantiated, capture",
       [&] {
         // Unlike s, this type has y free. Putting it under a Pi that binds y would capture that
         // y, so the binder becomes z_2 first and the argument y follows it.
         Tp s2 = pi("x", fam("nat"), fam("F", {v("x"), v("y")}));
         return ds_tp(h_sub_tp_in_tp(s2, u5, pi("y", fam("nat"), mk_family_app(u5, sp({v("y")})))));
       },
       " { z_2 : nat } F.(z_2, y)", 1},
      {"pi binder equal to the metavariable",
       [&] {
         // The Pi binds u_5 itself, so only the domain is instantiated and the u_5 in the body
         // remains.
         return ds_tp(
             h_sub_tp_in_tp(s, u5, mk_pi(u5, mk_family_app(u5, sp({v("a")})), mk_family_app(u5))));
       },
       " { u_5 : F.(a) } u_5", 0},
      {"other families unchanged",
       [&] { return ds_tp(h_sub_tp_in_tp(s, u5, mk_arrow(mk_cotype(), fam("G", {v("a")})))); },
       " { _ : cotype } G.(a)", 0},
      {"feed: empty spine", [&] { return ds_tp(h_sub_feed_spine_tp(Spine(), mk_type())); }, "type",
       0},
      {"feed: fewer arguments than binders",
       [&] {
         return ds_tp(h_sub_feed_spine_tp(
             sp({v("a")}), pi("x", fam("nat"), pi("y", fam("nat"), fam("F", {v("x"), v("y")})))));
       },
       " { y : nat } F.(a, y)", 0},
  });
  Tp t = pi("w", fam("A"), fam("G", {v("a")}));
  // Neither the term variable nor the metavariable occurs in t and no binder needs a new name, so
  // both calls must return the node itself.
  EXPECT_TRUE(h_sub_in_tp(v("c"), B(), x, t).same_node(t));
  EXPECT_TRUE(h_sub_tp_in_tp(s, u5, t).same_node(t));
}

// Every handled call the failure leaves adds exactly its own line, built from the value it
// received, innermost first; h_sub_feed_spine adds none.
TEST(HSub, FailureMessages) {
  Id f = N("f"), x = N("x"), a = N("a");
  Id u5 = Id::gen("u_5");
  Tp nat = fam("nat");
  struct Row {
    const char* what;
    std::function<void()> run;
    std::string message;
  };
  std::vector<Row> rows = {
      {"feeding fails under a lambda",
       [&] { h_sub_in_tm(v("c"), B(), f, lam("y", app("f", {v("y")}))); },
       "h_sub 80 : type mismatch, cannot sub (feed) (y) into c at index *\n"
       " when substituting tm c for f into tm f.(y) at index *\n"
       " when substituting tm c for f into tm  [ y ] f.(y) at index *"},
      {"family head", [&] { h_sub_in_tp(v("c"), B(), a, pi("y", nat, fam("a"))); },
       "cannot substititute for type name\n"
       " when substituting tm c for a into tp a at index *\n"
       " when substituting tm c for a into tp  { y : nat } a at index *"},
      {"spine too long",
       [&] {
         h_sub_tp_in_tp(pi("x", nat, fam("F", {v("x")})), u5,
                        mk_family_app(u5, sp({v("a"), v("b")})));
       },
       "hs180 : during metavar instantiation, spine length disagrees\n"
       " when attempting to feed (b) into F.(a)\n"
       " when attempting to feed (a, b) into  { x : nat } F.(x)\n"
       " when substituting tp  { x : nat } F.(x) for u_5 into tp u_5.(a, b)"},
      {"base index", [&] { h_sub_in_tm(v("c"), B(), x, app("x", {v("a")})); },
       "h_sub 80 : type mismatch, cannot sub (feed) (a) into c at index *\n"
       " when substituting tm c for x into tm x.(a) at index *"},
      // Five calls: the argument f(y), the argument h(f(y)), then g(...) and the two lambdas.
      {"nested arguments and lambdas",
       [&] {
         h_sub_in_tm(v("c"), B(), f,
                     lam("p", lam("q", app("g", {app("h", {app("f", {v("y")})})}))));
       },
       "h_sub 80 : type mismatch, cannot sub (feed) (y) into c at index *\n"
       " when substituting tm c for f into tm f.(y) at index *\n"
       " when substituting tm c for f into tm h.(f.(y)) at index *\n"
       " when substituting tm c for f into tm g.(h.(f.(y))) at index *\n"
       " when substituting tm c for f into tm  [ q ] g.(h.(f.(y))) at index *\n"
       " when substituting tm c for f into tm  [ p ]  [ q ] g.(h.(f.(y))) at index *"},
      // The inner call received the renamed body; the outer one the term as it was.
      {"lines show the values received",
       [&] { h_sub_in_tm(v("y"), B(), f, lam("y", app("f", {v("y")}))); },
       "h_sub 80 : type mismatch, cannot sub (feed) (z_2) into y at index *\n"
       " when substituting tm y for f into tm f.(z_2) at index *\n"
       " when substituting tm y for f into tm  [ y ] f.(y) at index *"},
      {"family head without arguments", [&] { h_sub_in_tp(v("c"), B(), a, fam("a")); },
       "cannot substititute for type name\n when substituting tm c for a into tp a at index *"},
      // The inner Pi has returned when the outer domain fails: one Pi line, not two.
      {"outer domain after the body",
       [&] { h_sub_in_tp(v("c"), B(), a, pi("y", fam("a"), pi("w", nat, nat))); },
       "cannot substititute for type name\n"
       " when substituting tm c for a into tp a at index *\n"
       " when substituting tm c for a into tp  { y : a }  { w : nat } nat at index *"},
      {"domain of a pi binding x",
       [&] { h_sub_in_tp(v("c"), B(), a, pi("w", nat, pi("a", fam("a"), nat))); },
       "cannot substititute for type name\n"
       " when substituting tm c for a into tp a at index *\n"
       " when substituting tm c for a into tp  { a : a } nat at index *\n"
       " when substituting tm c for a into tp  { w : nat }  { a : a } nat at index *"},
      {"name to instantiate, even on type", [&] { h_sub_tp_in_tp(nat, x, mk_type()); },
       "cannot substitute regular var for types, only metavars can range over types\n"
       " when substituting tp nat for x into tp type"},
      {"metavariable in a term of a spine",
       [&] { h_sub_tp_in_tp(nat, u5, pi("y", nat, fam("F", {app("g", {mk_var(u5)})}))); },
       "hs165: type metavar occurs in temrs\n"
       " when substituting tp nat for u_5 into tp F.(g.(u_5))\n"
       " when substituting tp nat for u_5 into tp  { y : nat } F.(g.(u_5))"},
      {"feed: one line per level, the failing level included",
       [&] {
         h_sub_feed_spine_tp(sp({v("a"), v("b"), v("c")}),
                             pi("x", nat, pi("y", nat, fam("F", {v("x"), v("y")}))));
       },
       "hs180 : during metavar instantiation, spine length disagrees\n"
       " when attempting to feed (c) into F.(a, b)\n"
       " when attempting to feed (b, c) into  { y : nat } F.(a, y)\n"
       " when attempting to feed (a, b, c) into  { x : nat }  { y : nat } F.(x, y)"},
      {"feed into a sort", [&] { h_sub_feed_spine_tp(sp({v("a")}), mk_type()); },
       "hs180 : during metavar instantiation, spine length disagrees\n"
       " when attempting to feed (a) into type"},
      {"weak type of a domain",
       [&] { h_sub_feed_spine_tp(sp({v("a")}), pi("x", mk_family_app(P), nat)); },
       "ast46: cannot get weak type containing a placeholder\n"
       " when attempting to feed (a) into  { x : _ } nat"},
      {"feed spine adds no line, spine still holds the argument",
       [&] {
         h_sub_feed_spine(sp({v("a"), v("b")}), lam("x", v("x")), Ar(B(), B()));
       },
       "h_sub 80 : type mismatch, cannot sub (feed) (b) into a at index *"},
      {"feed a lambda at a meta index",
       [&] { h_sub_feed_spine(sp({v("a")}), lam("x", v("x")), mk_wmeta(Sym::intern("u_4"))); },
       "h_sub 80 : type mismatch, cannot sub (feed) (a) into  [ x ] x at index [?u_4]"},
      {"renaming fails inside the handler",
       [&] { h_sub_in_tm(mk_var(Id::gen("u_2")), B(), x, mk_lam(Id::gen("u_2"), v("x"))); },
       "warning: Gen subst hs7\n when substituting tm u_2 for x into tm  [ u_2 ] x at index *"},
      // The link being renamed has its line before those of the links above it.
      {"renaming fails under a lambda",
       [&] {
         h_sub_in_tm(mk_var(Id::gen("u_2")), B(), x, lam("p", mk_lam(Id::gen("u_2"), v("x"))));
       },
       "warning: Gen subst hs7\n"
       " when substituting tm u_2 for x into tm  [ u_2 ] x at index *\n"
       " when substituting tm u_2 for x into tm  [ p ]  [ u_2 ] x at index *"},
      {"renaming fails under a pi",
       [&] {
         h_sub_in_tp(mk_var(Id::gen("u_2")), B(), x,
                     pi("p", nat, mk_pi(Id::gen("u_2"), nat, fam("F", {v("x")}))));
       },
       "warning: Gen subst hs7\n"
       " when substituting tm u_2 for x into tp  { u_2 : nat } F.(x) at index *\n"
       " when substituting tm u_2 for x into tp  { p : nat }  { u_2 : nat } F.(x) at index *"},
      // Both Pi calls are still open when the inner domain fails.
      {"metavariable in an inner domain",
       [&] {
         h_sub_tp_in_tp(nat, u5, pi("w", nat, pi("y", fam("F", {app("g", {mk_var(u5)})}), nat)));
       },
       "hs165: type metavar occurs in temrs\n"
       " when substituting tp nat for u_5 into tp F.(g.(u_5))\n"
       " when substituting tp nat for u_5 into tp  { y : F.(g.(u_5)) } nat\n"
       " when substituting tp nat for u_5 into tp  { w : nat }  { y : F.(g.(u_5)) } nat"},
      // The substitution's own lines come first, then one line per level fed.
      {"feed: a substitution fails at the second level",
       [&] {
         h_sub_feed_spine_tp(sp({v("a"), v("b")}),
                             pi("x", nat, pi("y", nat, fam("F", {app("y", {v("c")})}))));
       },
       "h_sub 80 : type mismatch, cannot sub (feed) (c) into b at index *\n"
       " when substituting tm b for y into tm y.(c) at index *\n"
       " when substituting tm b for y into tp F.(y.(c)) at index *\n"
       " when attempting to feed (b) into  { y : nat } F.(y.(c))\n"
       " when attempting to feed (a, b) into  { x : nat }  { y : nat } F.(y.(c))"},
  };
  for (const auto& r : rows) {
    reset_uid_counter();
    EXPECT_EQ(failure_of(r.run), dots(r.message)) << r.what;
  }
}

// Errors other than Failure pass the handlers untouched: a runaway depth on a small stack.
TEST(HSub, OtherErrorsPassThrough) {
  Tm m = v("x");
  // Nested arguments are used because a lambda chain of this length can be walked in a loop,
  // whereas each argument inside another needs its own call.
  for (int i = 0; i < 500000; ++i) m = mk_head_spine(N("f"), Spine({m}));
  bool stopped = false;
  run_on_large_stack(
      [&] {
        // The error is caught inside the callable, so it does not have to travel through
        // run_on_large_stack.
        try {
          h_sub_in_tm(v("c"), B(), N("x"), m);
        } catch (const ResourceError&) {
          stopped = true;
        }
      },
      std::size_t{16} << 20);
  EXPECT_TRUE(stopped);
}

// ----- Large input -----

TEST(Large, LongLambdaChains) {
  run_on_large_stack([] {
    const int n = 100000;
    // Distinct binders, x at the bottom.
    std::vector<std::string> names;
    for (int i = 0; i < n; ++i) names.push_back(numbered("y", i));
    Tm m = app("f", {v("x")});
    // Built from the last index down, so that y0 ends up as the outermost binder and y(n-1) as the
    // innermost.
    for (int i = n - 1; i >= 0; --i) m = mk_lam(N(names[i].c_str()), m);
    reset_uid_counter();
    Tm r = h_sub_in_tm(v("c"), B(), N("x"), m);
    // None of the binders is named c, so there is no capture and the counter must not move.
    EXPECT_EQ(uid_counter, 1u);
    Tm expected = app("f", {v("c")});
    for (int i = n - 1; i >= 0; --i) expected = mk_lam(N(names[i].c_str()), expected);
    EXPECT_EQ(r, expected);
    EXPECT_TRUE(h_sub_in_tm(v("c"), B(), N("absent"), m).same_node(m));

    // Every binder captures: n fresh names, outermost first.
    Tm caps = app("f", {v("x")});
    // Here the binders are all y, the very variable being substituted in, so each of the n lambdas
    // has to be renamed.
    for (int i = 0; i < n; ++i) caps = lam("y", caps);
    reset_uid_counter();
    Tm rc = h_sub_in_tm(v("y"), B(), N("x"), caps);
    EXPECT_EQ(uid_counter, 1u + n);
    EXPECT_EQ(rc.binder(), N("z_2"));
    // Steps down to the innermost lambda in a loop, since recursion over 100000 levels is what the
    // test avoids. The pointer refers into rc, which must stay alive and unchanged meanwhile.
    const Tm* p = &rc;
    while (p->is_lam() && p->body().is_lam()) p = &p->body();
    // Numbering starts at z_2, so the n-th name, given to the innermost binder, is z_(n+1).
    EXPECT_EQ(p->binder(), Id::name(numbered("z_", n + 1)));
    EXPECT_EQ(p->body(), app("f", {v("y")}));

    EXPECT_TRUE(occurs_in_tm(N("x"), m));
    // w is not among the binders, so the outermost one keeps its name.
    EXPECT_EQ(rename_in_tm(N("w"), N("x"), m).binder(), N("y0"));

    // λy0 ... λy(n-1). f(y0, ..., y(n-1)) contracts to f.
    std::vector<Tm> args;
    for (int i = 0; i < n; ++i) args.push_back(v(names[i].c_str()));
    Tm eta = app("f", args);
    for (int i = n - 1; i >= 0; --i) eta = mk_lam(N(names[i].c_str()), eta);
    EXPECT_EQ(hered_eta_contract(eta), v("f"));

    // And back: f at an n-arrow weak type.
    WeakTp w = B();
    for (int i = 0; i < n; ++i) w = Ar(B(), w);
    reset_uid_counter();
    Tm ex = eta_expand(v("f"), w);
    // The domains are base, so a new variable is not expanded further and each arrow costs exactly
    // one name.
    EXPECT_EQ(uid_counter, 1u + n);
    EXPECT_EQ(hered_eta_contract(ex), v("f"));

    // Feeding n arguments into n placeholder lambdas.
    Tm drop = v("g");
    // The number of lambdas, of arguments in args and of arrows in w is n each, so feeding uses
    // them up together and leaves only g.
    for (int i = 0; i < n; ++i) drop = mk_lam(P, drop);
    EXPECT_EQ(h_sub_feed_spine(Spine(args), drop, w), v("g"));
  });
}

TEST(Large, LongPiChainsAndSpines) {
  run_on_large_stack([] {
    const int n = 1000000;
    std::vector<Tm> xs(n, v("x"));
    Tm wide = app("f", xs);
    Tm r = h_sub_in_tm(v("c"), B(), N("x"), wide);
    // ASSERT leaves the lambda on failure, which keeps the indexing below from running on a spine
    // of the wrong length.
    ASSERT_EQ(r.spine().size(), std::size_t(n));
    EXPECT_EQ(r.spine()[0], v("c"));
    EXPECT_EQ(r.spine()[n - 1], v("c"));
    EXPECT_TRUE(h_sub_in_tm(v("c"), B(), N("absent"), wide).same_node(wide));
    // The occurrences of x are bare variables, so renaming x to c and substituting the term c must
    // give equal terms.
    EXPECT_EQ(rename_in_tm(N("c"), N("x"), wide), r);

    // A Pi chain of 10^5 dependent binders, and a spine fed through non-dependent arrows.
    const int k = 100000;
    Tp t = fam("F", {v("x")});
    // The binder y is neither x nor c, so the chain is neither shadowed nor renamed, and each
    // domain and the final family holds an x to replace.
    for (int i = 0; i < k; ++i) t = pi("y", fam("G", {v("x")}), t);
    Tp rt = h_sub_in_tp(v("c"), B(), N("x"), t);
    EXPECT_EQ(rt.domain(), fam("G", {v("c")}));
    EXPECT_EQ(rename_in_tp(N("c"), N("x"), t), rt);
    EXPECT_TRUE(occurs_in_tp(N("x"), t));
    Tp arrows = fam("nat");
    // mk_arrow builds a Pi with a placeholder binder, so each fed argument is dropped and the
    // final nat remains.
    for (int i = 0; i < n; ++i) arrows = mk_arrow(fam("nat"), arrows);
    EXPECT_EQ(h_sub_feed_spine_tp(Spine(xs), arrows), fam("nat"));
  });
}

// ----- A recursive reference, for differential testing -----
//
// Each function below is the plain recursive algorithm, one call per node, with its handler
// around the whole call. The library walks chains in loops; the test compares the two on
// random inputs: results, messages and the names drawn. Calls are qualified with ref::, as
// argument-dependent lookup would find the library's functions too.
namespace ref {

// A lambda keeps its binder and uses one arrow. A head at an arrow gets a new lambda, and the
// longer head-spine is expanded again at the codomain until no arrow is left.
Tm eta_expand(const Tm& m, const WeakTp& w) {
  if (m.is_lam()) return w.is_arrow() ? mk_lam(m.binder(), ref::eta_expand(m.body(), w.cod())) : m;
  if (!w.is_arrow()) return m;
  Id z = Id::name(nextz());
  // The order fixes the numbering: z is drawn first, then the names needed to expand z at its own
  // type, then those for the remaining arrows.
  Tm arg = ref::eta_expand(mk_var(z), w.dom());
  return mk_lam(z, ref::eta_expand(mk_head_spine(m.head(), m.spine().append(arg)), w.cod()));
}

Tm hered_eta_contract(const Tm& m);

// Precondition: m is a head with a spine. Returns m without its last argument, provided that
// argument contracts to the bare variable x.
Tm removes_spine_tail(const Id& x, const Tm& m) {
  if (m.spine().empty()) fail(kNoContract);
  // Contracting first lets an expanded variable count as the variable itself: for x, the argument
  // [y] x.(y) becomes x and matches. The result is a head-spine, so its head can be read below.
  Tm c = ref::hered_eta_contract(m.spine().back());
  if (!(c.spine().empty() && c.head() == x)) fail(kNoContract);
  return mk_head_spine(m.head(), m.spine().take(m.spine().size() - 1));
}

// Loops until a head with a spine remains. The binder is tested for a placeholder before the body
// is looked at, so an outer placeholder is reported ahead of trouble further in.
Tm hered_eta_contract(const Tm& m0) {
  Tm m = m0;
  for (;;) {
    if (m.is_head_spine()) return m;
    if (m.binder().is_placeholder()) fail("unexpected placeholder");
    if (m.body().is_head_spine())
      m = ref::removes_spine_tail(m.binder(), m.body());
    else
      m = mk_lam(m.binder(), ref::hered_eta_contract(m.body()));
  }
}

bool occurs_in_tm(const Id& x, const Tm& m);
bool occurs_in_spine(const Id& x, const Spine& sp) {
  for (const Tm& m : sp)
    if (ref::occurs_in_tm(x, m)) return true;
  return false;
}
// The head is compared by id, so a Gen and a name with equal text differ. A binder equal to x
// hides the whole body.
bool occurs_in_tm(const Id& x, const Tm& m) {
  if (x.is_placeholder()) return false;
  if (m.is_head_spine()) return m.head() == x || ref::occurs_in_spine(x, m.spine());
  return m.binder() != x && ref::occurs_in_tm(x, m.body());
}
bool occurs_in_tp(const Id& x, const Tp& t) {
  if (x.is_placeholder()) return false;
  switch (t.kind()) {
    case TpKind::Type:
    case TpKind::CoType:
      return false;
    case TpKind::FamilyApp:
      return t.head() == x || ref::occurs_in_spine(x, t.spine());
    case TpKind::Pi:
      // The domain is searched before the binder is compared, because it lies outside the binder's
      // scope: x occurs in { x : F.(x) } G.(x) through the domain.
      if (ref::occurs_in_tp(x, t.domain())) return true;
      return t.binder() != x && ref::occurs_in_tp(x, t.pi_body());
  }
  // The cases above return for each kind listed, so this only gives the path after the switch a
  // value.
  return false;
}

// False means that the input is to be returned unchanged. The new id is judged first, so a bad new
// id fails even when the old one is a placeholder.
bool checks(const Id& nw, const Id& old) {
  if (nw.is_placeholder()) fail("cannot rename to a placeholder");
  if (nw.is_gen()) fail("cannot rename to a gen");
  if (old.is_placeholder()) return false;
  if (old.is_gen()) fail("warning: Gen subst hs7");
  return true;
}

// Renaming x to y in [y] f.(x, y) draws z_2, turns the body into f.(x, z_2) and then into f.(y,
// z_2), so the y put in stays free.
Tm rename_in_tm(const Id& nw, const Id& old, const Tm& m) {
  if (!checks(nw, old)) return m;
  if (m.is_head_spine()) {
    std::vector<Tm> args;
    // The loop renames arguments from left to right, which fixes the numbers of names drawn inside
    // them.
    for (const Tm& a : m.spine()) args.push_back(ref::rename_in_tm(nw, old, a));
    return mk_head_spine(m.head() == old ? nw : m.head(), Spine(std::move(args)));
  }
  const Id& y = m.binder();
  // Comes before the capture test, so a binder that hides the old name ends the walk without
  // drawing a name.
  if (y == old) return m;
  if (y == nw) {
    Id z = Id::name(nextz());
    Tm body1 = ref::rename_in_tm(z, y, m.body());
    return mk_lam(z, ref::rename_in_tm(nw, old, body1));
  }
  return mk_lam(y, ref::rename_in_tm(nw, old, m.body()));
}

// Works as on terms, but a Pi has two parts. A binder equal to the old id protects the body only,
// and the domain is still renamed.
Tp rename_in_tp(const Id& nw, const Id& old, const Tp& t) {
  if (!checks(nw, old)) return t;
  switch (t.kind()) {
    case TpKind::Type:
    case TpKind::CoType:
      return t;
    case TpKind::FamilyApp: {
      std::vector<Tm> args;
      for (const Tm& a : t.spine()) args.push_back(ref::rename_in_tm(nw, old, a));
      return mk_family_app(t.head() == old ? nw : t.head(), Spine(std::move(args)));
    }
    case TpKind::Pi:
      break;
  }
  const Id& y = t.binder();
  if (y == old) return mk_pi(y, ref::rename_in_tp(nw, old, t.domain()), t.pi_body());
  if (y == nw) {
    Id z = Id::name(nextz());
    // The body is finished before the domain, and in separate statements, because the evaluation
    // order of function arguments is not fixed and the numbering of names depends on it.
    Tp b1 = ref::rename_in_tp(z, y, t.pi_body());
    Tp b2 = ref::rename_in_tp(nw, old, b1);
    Tp a = ref::rename_in_tp(nw, old, t.domain());
    return mk_pi(z, a, b2);
  }
  Tp b = ref::rename_in_tp(nw, old, t.pi_body());
  Tp a = ref::rename_in_tp(nw, old, t.domain());
  return mk_pi(y, a, b);
}

// Declared early because feeding and substitution call each other: feeding an argument substitutes
// it into a lambda's body, and a replaced head has its arguments fed.
Tm h_sub_in_tm(const Tm& n, const WeakTp& a, const Id& x, const Tm& m);

// Each round either consumes an argument, using up one arrow of the index, or turns a head-spine
// into a lambda so that the next round can consume one. The loop ends when the spine is empty or
// the index runs out of arrows.
Tm h_sub_feed_spine(const Spine& sp0, const Tm& m0, const WeakTp& w0) {
  Spine sp = sp0;
  Tm m = m0;
  WeakTp w = w0;
  for (;;) {
    if (sp.empty()) return m;
    // The index alone decides this failure, so a lambda is refused too when arguments remain at a
    // base or meta index. The message shows the arguments still left and the term reached so far,
    // not the values first passed in.
    if (!w.is_arrow())
      fail("h_sub 80 : type mismatch, cannot sub (feed) " + ds_spine(sp) + " into " + ds_tm(m) +
           " at index " + ds_weaktp(w));
    if (m.is_lam()) {
      // The argument is substituted at the domain of the current arrow. That index must be read
      // before w moves on to the codomain and the spine loses its first element.
      m = ref::h_sub_in_tm(sp[0], w.dom(), m.binder(), m.body());
      w = WeakTp(w.cod());
      sp = sp.drop_front(1);
    } else {
      // Expansion is at * -> * whatever w is, so it adds exactly one lambda and draws exactly one
      // name: g becomes [z_2] g.(z_2).
      m = ref::eta_expand(m, mk_warrow(mk_wbase(), mk_wbase()));
    }
  }
}

// Runs f and, if it raises Failure, adds one line to the message. The line is a plain argument and
// so is printed before f starts, on success as well, which makes the reference suited to small
// inputs only.
template <class F>
auto handled(const std::string& line, F&& f) {
  try {
    return f();
  } catch (Failure& e) {
    // Caught by reference and rethrown as the same object, so handlers further out add their lines
    // after this one and the innermost call is listed first.
    e.append(line);
    throw;
  }
}

// The handler encloses the whole body, including the capture renaming, so a failed renaming also
// gets this call's line.
Tm h_sub_in_tm(const Tm& n, const WeakTp& a, const Id& x, const Tm& m) {
  return handled("\n when substituting tm " + ds_tm(n) + " for " + ds_id(x) + " into tm " +
                     ds_tm(m) + " at index " + ds_weaktp(a),
                 [&]() -> Tm {
                   if (x.is_placeholder()) return m;
                   if (m.is_head_spine()) {
                     std::vector<Tm> args;
                     for (const Tm& arg : m.spine()) args.push_back(ref::h_sub_in_tm(n, a, x, arg));
                     // The arguments have been substituted already when the term is fed, so names
                     // drawn inside them come before those drawn by the feeding.
                     if (m.head() == x) return ref::h_sub_feed_spine(Spine(std::move(args)), n, a);
                     return mk_head_spine(m.head(), Spine(std::move(args)));
                   }
                   const Id& y = m.binder();
                   if (y == x) return m;
                   // The binder is renamed whenever it is free in n, without asking whether x
                   // occurs in the body. For n = y, the term [y] g.(y) becomes [z_2] g.(z_2).
                   if (ref::occurs_in_tm(y, n)) {
                     Id z = Id::name(nextz());
                     Tm body1 = ref::rename_in_tm(z, y, m.body());
                     return mk_lam(z, ref::h_sub_in_tm(n, a, x, body1));
                   }
                   return mk_lam(y, ref::h_sub_in_tm(n, a, x, m.body()));
                 });
}

Tp h_sub_in_tp(const Tm& n, const WeakTp& a, const Id& x, const Tp& t) {
  return handled("\n when substituting tm " + ds_tm(n) + " for " + ds_id(x) + " into tp " +
                     ds_tp(t) + " at index " + ds_weaktp(a),
                 [&]() -> Tp {
                   if (x.is_placeholder()) return t;
                   switch (t.kind()) {
                     case TpKind::Type:
                     case TpKind::CoType:
                       return t;
                     case TpKind::FamilyApp: {
                       // A term cannot stand as the head of a family. The test comes before the
                       // arguments are visited, so this failure wins over one inside them.
                       if (t.head() == x) fail("cannot substititute for type name");
                       std::vector<Tm> args;
                       for (const Tm& arg : t.spine())
                         args.push_back(ref::h_sub_in_tm(n, a, x, arg));
                       return mk_family_app(t.head(), Spine(std::move(args)));
                     }
                     case TpKind::Pi:
                       break;
                   }
                   const Id& y = t.binder();
                   // x is bound again here, so the body stays untouched while the domain, outside
                   // the scope, is still substituted.
                   if (y == x) return mk_pi(y, ref::h_sub_in_tp(n, a, x, t.domain()), t.pi_body());
                   if (ref::occurs_in_tm(y, n)) {
                     Id z = Id::name(nextz());
                     Tp b1 = ref::rename_in_tp(z, y, t.pi_body());
                     // As in renaming, the body goes before the domain. When both parts would
                     // fail, the message is therefore the body's.
                     Tp b = ref::h_sub_in_tp(n, a, x, b1);
                     Tp d = ref::h_sub_in_tp(n, a, x, t.domain());
                     return mk_pi(z, d, b);
                   }
                   Tp b = ref::h_sub_in_tp(n, a, x, t.pi_body());
                   Tp d = ref::h_sub_in_tp(n, a, x, t.domain());
                   return mk_pi(y, d, b);
                 });
}

// Each level runs in its own handler and calls the next from inside it, so a failure collects one
// line per argument consumed plus one for the level that failed.
Tp h_sub_feed_spine_tp(const Spine& sp, const Tp& s) {
  return handled("\n when attempting to feed " + ds_spine(sp) + " into " + ds_tp(s), [&]() -> Tp {
    if (sp.empty()) return s;
    if (!s.is_pi()) fail("hs180 : during metavar instantiation, spine length disagrees");
    // Taken before the substitution because it is the index at which the argument goes in. A
    // domain headed by a placeholder has no weak type and fails here, inside the handler.
    WeakTp a = to_weak(s.domain());
    Tp next = ref::h_sub_in_tp(sp[0], a, s.binder(), s.pi_body());
    return ref::h_sub_feed_spine_tp(sp.drop_front(1), next);
  });
}

// Replaces a metavariable that heads a family by the type s, feeding the family's arguments into
// the binders of s.
Tp h_sub_tp_in_tp(const Tp& s, const Id& x, const Tp& t) {
  return handled(
      "\n when substituting tp " + ds_tp(s) + " for " + ds_id(x) + " into tp " + ds_tp(t),
      [&]() -> Tp {
        if (x.is_placeholder()) return t;
        // Tested before the kind of t, so a name fails even on a sort, where nothing could be
        // replaced.
        if (x.is_name())
          fail("cannot substitute regular var for types, only metavars can range over types");
        switch (t.kind()) {
          case TpKind::Type:
          case TpKind::CoType:
            return t;
          case TpKind::FamilyApp:
            if (t.head() == x) return ref::h_sub_feed_spine_tp(t.spine(), s);
            // A type cannot be put where a term is expected, so the metavariable may not occur
            // within the arguments of another family.
            if (ref::occurs_in_spine(x, t.spine())) fail("hs165: type metavar occurs in temrs");
            return t;
          case TpKind::Pi:
            break;
        }
        const Id& y = t.binder();
        if (y == x) return mk_pi(y, ref::h_sub_tp_in_tp(s, x, t.domain()), t.pi_body());
        // Capture is judged against the free ids of s, here a type: with y free in s, a Pi that
        // binds y gets a fresh binder first.
        if (ref::occurs_in_tp(y, s)) {
          Id z = Id::name(nextz());
          Tp b1 = ref::rename_in_tp(z, y, t.pi_body());
          Tp b = ref::h_sub_tp_in_tp(s, x, b1);
          Tp d = ref::h_sub_tp_in_tp(s, x, t.domain());
          return mk_pi(z, d, b);
        }
        Tp b = ref::h_sub_tp_in_tp(s, x, t.pi_body());
        Tp d = ref::h_sub_tp_in_tp(s, x, t.domain());
        return mk_pi(y, d, b);
      });
}

}  // namespace ref

// Random small terms and types over a few names, chosen so that binders often capture, equal
// the variable or clash with the fresh names ("z_3"), and that Gens and placeholders appear.
class Random {
 public:
  // The seed fixes the engine's sequence. The standard leaves the algorithm of
  // uniform_int_distribution open, so another standard library may build other terms from the same
  // seed.
  explicit Random(unsigned seed) : rng_(seed) {}
  // Gives a value from 0 to n - 1, so n must be at least 1.
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  Id id() {
    static const Id pool[] = {N("x"), N("y"), N("w"), N("f"), N("z_3"), Id::gen("u_2"), P};
    int i = pick(20);
    // Of the 20 values, 0 to 13 pick a name through i % 5, which gives x, y, w and f three chances
    // each and z_3 two. 14 to 16 pick the Gen and 17 to 19 the placeholder.
    return pool[i < 14 ? i % 5 : i < 17 ? 5 : 6];
  }
  // A third of the calls above depth 0 stop at a variable; the rest split evenly between a lambda
  // and a head with 0 to 3 arguments. Depth falls by one per level, which bounds the term.
  Tm tm(int depth) {
    if (depth <= 0 || pick(3) == 0) return mk_var(id());
    // The two draws are arguments of one call and may run in either order, so a seed's term can
    // depend on the compiler. Library and reference still receive the same term.
    if (pick(2) == 0) return mk_lam(id(), tm(depth - 1));
    std::vector<Tm> args;
    for (int k = pick(4); k > 0; --k) args.push_back(tm(depth - 1));
    return mk_head_spine(id(), Spine(std::move(args)));
  }
  Spine spine(int depth) {
    std::vector<Tm> args;
    for (int k = pick(4); k > 0; --k) args.push_back(tm(depth));
    return Spine(std::move(args));
  }
  Tp tp(int depth) {
    // At depth 0 the choice is 2 or 3, a sort or a family, so no Pi is built there. Above it, a Pi
    // comes up in 2 of 6 cases, a sort in 1 and a family in 3.
    int c = depth <= 0 ? pick(2) + 2 : pick(6);
    if (c <= 1) return mk_pi(id(), tp(depth - 1), tp(depth - 1));
    if (c == 2) return pick(2) ? mk_type() : mk_cotype();
    static const Id heads[] = {N("F"), N("G"), N("x"), Id::gen("u_2"), P};
    // x and the Gen can be heads too, which lets substitution reach its refusal for a family name
    // and its instantiation of a metavariable. At depth 0 the spine gets depth -1 and holds
    // variables only.
    return mk_family_app(heads[pick(10) % 5], spine(depth - 1));
  }
  WeakTp weak(int depth) {
    // 3 forces a leaf at depth 0; above it, half the draws build an arrow. A leaf is the base in
    // three of four cases and otherwise a meta.
    int c = depth <= 0 ? 3 : pick(4);
    if (c <= 1) return mk_warrow(weak(depth - 1), weak(depth - 1));
    return pick(4) ? mk_wbase() : mk_wmeta(Sym::intern("u_4"));
  }

 private:
  std::mt19937 rng_;
};

// The result (or failure message) of f and the names it drew, from a counter at 1.
template <class T>
struct Outcome {
  // Empty exactly when the call raised Failure, in which case message holds the text.
  std::optional<T> value;
  std::string message;
  std::uint64_t drawn;
};

template <class F>
auto outcome(F&& f) {
  using T = decltype(f());
  // Library and reference both start from this reset, so equal algorithms draw equal names. The
  // count is taken after a Failure too, and other exceptions pass through.
  reset_uid_counter();
  Outcome<T> o;
  try {
    o.value = f();
  } catch (const Failure& e) {
    o.message = e.message();
  }
  o.drawn = uid_counter - 1;
  return o;
}

std::string show(const Tm& m) { return ds_tm(m); }
std::string show(const Tp& t) { return ds_tp(t); }
std::string show(bool b) { return b ? "true" : "false"; }

template <class T>
bool same(const Outcome<T>& a, const Outcome<T>& b) {
  // A failure must match in its message and also in the names drawn before it, so two failures
  // that agree in text may still count as a mismatch.
  if (a.drawn != b.drawn || a.message != b.message || a.value.has_value() != b.value.has_value())
    return false;
  // The test above made both sides agree on having a value, so looking at a is enough before both
  // are dereferenced.
  return !a.value || *a.value == *b.value;
}

template <class Lib, class Ref>
void compare(const std::string& what, Lib&& lib, Ref&& ref, int& mismatches) {
  auto l = outcome(lib);
  auto r = outcome(ref);
  // The counter goes up only on a mismatch, and it is shared by the whole test, so the first five
  // are reported and later ones stay silent.
  if (same(l, r) || ++mismatches > 5) return;
  ADD_FAILURE() << what << "\n  library:   " << (l.value ? show(*l.value) : l.message) << " ("
                << l.drawn << " names)\n  reference: " << (r.value ? show(*r.value) : r.message)
                << " (" << r.drawn << " names)";
}

TEST(HSub, MatchesTheRecursiveAlgorithm) {
  int mismatches = 0;
  for (unsigned seed = 0; seed < 10000; ++seed) {
    Random g(seed);
    int d = 1 + g.pick(4);
    Tm m = g.tm(d), n = g.tm(d - 1);
    // Half the time, terms that contract and a substituend shaped by its index.
    WeakTp w = g.weak(3);
    if (g.pick(2)) {
      reset_uid_counter();
      n = ref::eta_expand(n, w);
      m = ref::eta_expand(m, g.weak(2));
    }
    Tp t = g.tp(d), s = g.tp(d - 1);
    Spine sp = g.spine(d - 1);
    Id x = g.id(), y = g.id();
    Id u = g.pick(4) ? Id::gen("u_2") : g.id();  // mostly a metavariable
    std::string at = "seed " + std::to_string(seed) + ": ";
    std::string mt = ds_tm(m), tt = ds_tp(t);
    compare(
        at + "eta_expand " + mt, [&] { return eta_expand(m, w); },
        [&] { return ref::eta_expand(m, w); }, mismatches);
    compare(
        at + "contract " + mt, [&] { return hered_eta_contract(m); },
        [&] { return ref::hered_eta_contract(m); }, mismatches);
    compare(
        at + "occurs tm " + mt, [&] { return occurs_in_tm(x, m); },
        [&] { return ref::occurs_in_tm(x, m); }, mismatches);
    compare(
        at + "occurs tp " + tt, [&] { return occurs_in_tp(x, t); },
        [&] { return ref::occurs_in_tp(x, t); }, mismatches);
    compare(
        at + "rename tm " + mt, [&] { return rename_in_tm(x, y, m); },
        [&] { return ref::rename_in_tm(x, y, m); }, mismatches);
    compare(
        at + "rename tp " + tt, [&] { return rename_in_tp(x, y, t); },
        [&] { return ref::rename_in_tp(x, y, t); }, mismatches);
    compare(
        at + "h_sub_in_tm " + mt, [&] { return h_sub_in_tm(n, w, x, m); },
        [&] { return ref::h_sub_in_tm(n, w, x, m); }, mismatches);
    compare(
        at + "h_sub_in_tp " + tt, [&] { return h_sub_in_tp(n, w, x, t); },
        [&] { return ref::h_sub_in_tp(n, w, x, t); }, mismatches);
    compare(
        at + "feed " + mt, [&] { return h_sub_feed_spine(sp, m, w); },
        [&] { return ref::h_sub_feed_spine(sp, m, w); }, mismatches);
    compare(
        at + "h_sub_tp_in_tp " + tt, [&] { return h_sub_tp_in_tp(s, u, t); },
        [&] { return ref::h_sub_tp_in_tp(s, u, t); }, mismatches);
    compare(
        at + "feed tp " + tt, [&] { return h_sub_feed_spine_tp(sp, t); },
        [&] { return ref::h_sub_feed_spine_tp(sp, t); }, mismatches);
    // t fed the names of its own leading binders (anything for a placeholder or a Gen), as a
    // metavariable's solution is fed the variables it was abstracted over: mostly t's body back
    // as it is, unless the body applies one of them, uses one as a family head or shadows it.
    std::vector<Tm> own;
    for (const Tp* p = &t; p->is_pi() && own.size() < 3; p = &p->pi_body())
      own.push_back(p->binder().is_name() ? mk_var(p->binder()) : g.tm(0));
    const Spine own_sp(std::move(own));
    compare(
        at + "feed tp its binders " + tt, [&] { return h_sub_feed_spine_tp(own_sp, t); },
        [&] { return ref::h_sub_feed_spine_tp(own_sp, t); }, mismatches);
  }
}

// The names of a term or type, sealed.
TermNames names_of(const Tm& m) {
  TermNames t;
  t.add(m);
  t.seal();
  return t;
}
TermNames names_of(const Tp& a) {
  TermNames t;
  t.add(a);
  t.seal();
  return t;
}

// The walk over the tree gives up past 65,536 visits, the bare heads of a spine included: a
// lambda (its binder entered and left) around a head over 65,532 arguments makes 65,536 and is
// walked exactly; one argument more, and the graph is walked instead, every Name head listed,
// bound or not.
// A type uses its leading binders bare where each occurs only as an argument without
// arguments of its own, and every domain has a weak form.
TEST(HSub, OwnBindersUsedBare) {
  const Tp nat = fam("nat");
  auto chain = [&](int n, Tp last_domain, Tp body) {
    Tp t = pi("y", std::move(last_domain), std::move(body));
    for (int i = n - 1; i >= 0; --i) t = pi(std::string("x").append(std::to_string(i)), nat, t);
    return t;
  };
  struct Case {
    const char* what;
    Tp type;
    bool bare;
  };
  const std::vector<Case> cases = {
      {"bare families only", chain(100, nat, nat), true},
      {"a binder as a bare argument", chain(100, fam("vec", {var("x3")}), fam("vec", {var("y")})),
       true},
      {"a binder applied in a domain", chain(100, fam("vec", {app("x3", {var("z")})}), nat), false},
      {"a binder as a domain's family", chain(100, fam("x7"), nat), false},
      {"a binder as the body's family", chain(100, nat, fam("y")), false},
      {"a domain without a weak form", chain(100, fam(P), nat), false},
      {"a Pi type as a domain", chain(100, pi("z", nat, nat), nat), true},
      {"a binder applied under a Pi domain",
       chain(100, pi("z", nat, fam("vec", {app("x0", {var("z")})})), nat), false},
      {"no binders", nat, true},
      // A family whose text a binder has somewhere is looked at with the walk.
      {"a Gen binder as a domain's Gen family",
       mk_pi(G("u_3"), nat, pi("y", mk_family_app(G("u_3")), nat)), false},
      {"a family whose text only a binder elsewhere has", chain(100, fam("w"), fam("w")), true},
  };
  // Keeps a binder of the text w alive while the types are asked about.
  const Tp elsewhere = pi("w", nat, nat);
  for (const Case& k : cases) {
    EXPECT_EQ(uses_own_binders_bare(k.type), k.bare) << k.what;
    EXPECT_EQ(uses_own_binders_bare(k.type), k.bare) << k.what << ", asked again";
  }
}

// A long Pi chain fed the names of its own binders gives the type after them, the second time
// from what the first found; any other spine, or another chain made where a freed one lay,
// is fed argument by argument.
TEST(HSub, ChainsFedTheirOwnBinders) {
  auto names = [](const char* x, int n) {
    std::vector<Tm> v;
    for (int i = 0; i < n; ++i) v.push_back(var(std::string(x).append(std::to_string(i))));
    return v;
  };
  auto chain = [](const char* x, int n, Tp body) {
    for (int i = n - 1; i >= 0; --i)
      body = pi(std::string(x).append(std::to_string(i)), fam("nat"), body);
    return body;
  };
  const Spine xs(names("x", 20));
  const void* first_node = nullptr;
  {
    const Tp body = fam("P", {var("x3")});
    const Tp s = chain("x", 20, body);
    first_node = s.node();
    for (int pass = 0; pass < 2; ++pass)
      EXPECT_TRUE(h_sub_feed_spine_tp(xs, s).same_node(body)) << pass;
    // A shorter view of the same array stops one binder early.
    const Tp short_fed = h_sub_feed_spine_tp(xs.take(19), s);
    EXPECT_EQ(short_fed, pi("x19", fam("nat"), body));
    // The same names in another array, and one argument changed.
    EXPECT_TRUE(h_sub_feed_spine_tp(Spine(names("x", 20)), s).same_node(body));
    std::vector<Tm> changed = names("x", 20);
    changed[3] = var("c");
    EXPECT_EQ(h_sub_feed_spine_tp(Spine(changed), s), fam("P", {var("c")}));
  }
  // The freed cells come back (but under the sanitizer, which keeps freed memory apart): a
  // chain of other binders that has one in the first chain's cell is not known to be fed its
  // own (nor are the binders below that cell).
  if constexpr (!kPoolNodes) return;
  const Tp nat = fam("nat");
  const Tp q = fam("Q", {var("y5")});
  std::vector<Tp> made;
  const Tp* reused = nullptr;
  std::size_t depth = 0;
  while (!reused && made.size() < 100) {
    Tp t = q;
    for (int i = 19; i >= 0; --i) t = pi(std::string("y").append(std::to_string(i)), nat, t);
    made.push_back(t);
    depth = 0;
    for (const Tp* p = &made.back(); p->is_pi() && !reused; p = &p->pi_body(), ++depth)
      if (p->node() == first_node) reused = p;
  }
  ASSERT_NE(reused, nullptr);
  if (--depth == 0)
    EXPECT_EQ(h_sub_feed_spine_tp(xs, *reused), fam("Q", {var("x5")}));
  else
    EXPECT_THROW(h_sub_feed_spine_tp(xs, *reused), Failure) << depth;
}

// The names of the chains over a growing run of binders are those that gathering each chain
// gives, asked every way that the names answer; a run that cannot tell them says so.
TEST(HSub, NamesOfARunOfBareChains) {
  std::vector<Sym> texts;
  for (int i = 0; i < 40; ++i) texts.push_back(S(numbered("brn", i)));
  std::sort(texts.begin(), texts.end());
  std::vector<Id> xs;
  std::vector<Tp> doms;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    xs.push_back(Id::name(texts[i]));
    doms.push_back(fam(i % 3 == 1 ? "bool" : "nat"));
  }
  // Alive, so that each binder's text is one that some binder has.
  Tp alive = fam("nat");
  for (const Id& x : xs) alive = mk_pi(x, fam("nat"), alive);
  auto free_names = [](const TermNames& t) {
    std::vector<Sym> v;
    t.for_each_name([&](Sym s) { v.push_back(s); });
    return v;
  };
  std::vector<TermNames> asked;
  for (Sym s : texts) asked.push_back(names_of(fam(Id::name(s))));
  for (const char* other : {"nat", "bool", "vec", "brn_none"})
    asked.push_back(names_of(fam(other)));
  TermNames::BareRun run;
  for (std::size_t n = 1; n <= xs.size(); ++n) {
    run.extend(xs[n - 1], doms[n - 1]);
    for (const Tp& b : {fam("nat"), fam("vec")}) {
      const std::optional<TermNames> got = run.names(b);
      ASSERT_TRUE(got) << n;
      TermNames want;
      want.add_bare_chain(std::vector<Id>(xs.begin(), xs.begin() + n),
                          std::vector<Tp>(doms.begin(), doms.begin() + n), b);
      want.seal();
      EXPECT_EQ(free_names(*got), free_names(want)) << n;
      EXPECT_EQ(got->free_bloom(), want.free_bloom()) << n;
      EXPECT_EQ(got->exact(), want.exact()) << n;
      EXPECT_EQ(got->inert(), want.inert()) << n;
      for (std::size_t k = 0; k < asked.size(); ++k)
        EXPECT_EQ(got->binds_a_name_of(asked[k]), want.binds_a_name_of(asked[k])) << n << " " << k;
    }
  }
  // A placeholder binder, a text out of the run's order, a Gen domain or a Gen body.
  struct Broken {
    const char* what;
    Id x;
    Tp dom, body;
  };
  const std::vector<Broken> broken = {{"placeholder", P, fam("nat"), fam("nat")},
                                      {"out of order", xs[0], fam("nat"), fam("nat")},
                                      {"Gen domain", xs[10], fam(G("u_4")), fam("nat")}};
  for (const Broken& c : broken) {
    TermNames::BareRun r;
    for (std::size_t i = 0; i < 3; ++i) r.extend(xs[i + 1], doms[i + 1]);
    ASSERT_TRUE(r.names(fam("nat"))) << c.what;
    EXPECT_FALSE(r.names(fam(G("u_4")))) << c.what;
    r.extend(c.x, c.dom);
    EXPECT_FALSE(r.names(c.body)) << c.what;
    r.extend(xs[39], doms[39]);
    EXPECT_FALSE(r.names(c.body)) << c.what;
  }
}

TEST(HSub, NamesWalkTheTreeUpToItsBudget) {
  for (const std::size_t n : {std::size_t{65532}, std::size_t{65533}}) {
    std::vector<Tm> args(n, mk_var(Id::name("a")));
    args.back() = mk_var(Id::gen("u_9"));
    const TermNames t = names_of(mk_lam(Id::name("a"), mk_head_spine(Id::name("f"), Spine(args))));
    EXPECT_EQ(t.exact(), n == 65532) << n;
    EXPECT_TRUE(t.has_gen(Sym::intern("u_9"))) << n;
    EXPECT_EQ(t.has_free_name(Sym::intern("a")), n != 65532) << n;
  }
  // A Pi chain over bare domains, the shape of a metavariable's type over the variables in
  // scope: each binder costs four visits (itself, its domain, entering and leaving its scope).
  for (const std::size_t extra : {std::size_t{3}, std::size_t{4}}) {
    std::vector<Tm> args(extra, mk_var(Id::name("a")));
    args.front() = mk_var(Id::gen("u_9"));
    Tp t = mk_family_app(Id::name("F"), Spine(args));
    for (int i = 0; i < 16383; ++i) t = mk_pi(Id::name("a"), mk_family_app(Id::name("nat")), t);
    TermNames names;
    names.add(t);
    names.seal();
    EXPECT_EQ(names.exact(), extra == 3) << extra;
    EXPECT_TRUE(names.has_gen(Sym::intern("u_9"))) << extra;
    EXPECT_TRUE(names.has_free_name(Sym::intern("nat"))) << extra;
    EXPECT_EQ(names.has_free_name(Sym::intern("a")), extra != 3) << extra;
  }
  // The same, the chain's runs of bare domains broken by domains with arguments (five visits:
  // itself, the domain, its argument, entering and leaving the scope), placeholder and Gen
  // binders (two: itself and the domain). 16,001 * 4 + 100 * 2 + 500 * 2 + 66 * 5 = 65,534, and
  // the body and its arguments take the rest of the budget, or one visit past it.
  for (const std::size_t extra : {std::size_t{1}, std::size_t{2}}) {
    std::vector<Tm> args(extra, mk_var(Id::name("a")));
    args.front() = mk_var(Id::gen("u_9"));
    Tp t = mk_family_app(Id::name("F"), Spine(args));
    const Tp nat = mk_family_app(Id::name("nat"));
    const Tp vec = mk_family_app(Id::name("vec"), Spine({mk_var(Id::name("a"))}));
    int named = 0, gen = 0, unnamed = 0, vecs = 0;
    for (int i = 0; named + gen + unnamed + vecs < 16001 + 100 + 500 + 66; ++i) {
      if (i % 97 == 5 && vecs < 66) {
        t = mk_pi(Id::name("a"), vec, t), ++vecs;
      } else if (i % 29 == 3 && gen < 100) {
        t = mk_pi(Id::gen("u_5"), nat, t), ++gen;
      } else if (i % 7 == 1 && unnamed < 500) {
        t = mk_pi(Id::placeholder(), nat, t), ++unnamed;
      } else if (named < 16000 || (vecs == 66 && gen == 100 && unnamed == 500)) {
        t = mk_pi(Id::name("a"), nat, t), ++named;
      }
    }
    ASSERT_TRUE(t.is_pi() && t.binder() == Id::name("a") && t.domain() == nat);
    TermNames names;
    names.add(t);
    names.seal();
    EXPECT_EQ(names.exact(), extra == 1) << extra;
    EXPECT_TRUE(names.has_gen(Sym::intern("u_9"))) << extra;
    EXPECT_TRUE(names.has_free_name(Sym::intern("vec"))) << extra;
    EXPECT_EQ(names.has_free_name(Sym::intern("a")), extra != 1) << extra;
  }
}

// Whenever the names say that substituting a solution for the metavariable leaves a target
// alone, the plain algorithm gives the target back (an equal value), draws no name and does not
// fail; and the cover of the names after a substitution holds every name of its result.
TEST(HSub, NamesNeverSkipAChange) {
  const Id u = Id::gen("u_2");
  int kept = 0, walked = 0;
  for (unsigned seed = 0; seed < 20000; ++seed) {
    Random g(seed);
    const int d = 1 + g.pick(4);
    const Tm n = g.tm(d - 1), m = g.tm(d);
    const Tp t = g.tp(d), s = g.tp(d - 1);
    const WeakTp w = g.weak(3);
    const std::string at = "seed " + std::to_string(seed) + ": ";
    const TermNames nn = names_of(n), sn = names_of(s);
    auto expect_kept = [&](const std::string& what, auto run, const auto& target) {
      auto r = outcome(run);
      EXPECT_TRUE(r.value && *r.value == target && r.drawn == 0)
          << at << what << ": " << (r.value ? show(*r.value) : r.message);
    };
    // The judge of a whole pass answers as the single judgement does.
    KeepsNames keeps(nn, u.sym());
    EXPECT_EQ(keeps(names_of(t)), substitution_keeps_names(names_of(t), u.sym(), nn)) << at;
    EXPECT_EQ(keeps(names_of(m)), substitution_keeps_names(names_of(m), u.sym(), nn)) << at;
    if (substitution_keeps_names(names_of(t), u.sym(), nn)) {
      ++kept;
      expect_kept(
          "tm into tp " + ds_tp(t), [&] { return ref::h_sub_in_tp(n, w, u, t); }, t);
    } else {
      ++walked;
    }
    if (substitution_keeps_names(names_of(m), u.sym(), nn))
      expect_kept(
          "tm into tm " + ds_tm(m), [&] { return ref::h_sub_in_tm(n, w, u, m); }, m);
    if (substitution_keeps_names(names_of(t), u.sym(), sn))
      expect_kept(
          "tp into tp " + ds_tp(t), [&] { return ref::h_sub_tp_in_tp(s, u, t); }, t);

    // The cover: a query that the result's own names answer yes, the cover answers yes. On
    // every other seed the input holds z_3, so the draws pass over it (z_2, then z_4): the
    // cover must take the names drawn, not the counter's last steps.
    reset_uid_counter();
    if (seed % 2 == 1) reserve_name("z_3");
    std::optional<Tp> r;
    std::vector<std::uint64_t> drawn;
    {
      DrawRecord record;
      try {
        r = h_sub_in_tp(n, w, u, t);
      } catch (const Failure&) {
      }
      drawn = record.z_numbers();
    }
    if (!r) continue;
    const TermNames exact = names_of(*r);
    const TermNames cover = TermNames::after_substitution(names_of(t), nn, drawn);
    for (const char* probe : {"x", "y", "w", "f", "z_3", "F", "G", "u_2", "z_2", "z_4"}) {
      const Sym p = Sym::intern(probe);
      EXPECT_TRUE(!exact.has_gen(p) || cover.has_gen(p)) << at << "gen " << probe;
      const TermNames one = names_of(mk_var(Id::name(p)));
      EXPECT_TRUE(!exact.binds_a_name_of(one) || cover.binds_a_name_of(one))
          << at << "binder " << probe;
    }
  }
  // Both outcomes are common, so the test says something about each.
  EXPECT_GT(kept, 2000);
  EXPECT_GT(walked, 2000);
}

// A memo in force gives every substitution of its solution the plain algorithm's outcome, over
// a run of targets that share subterms, the counter running across the run.
TEST(HSub, MemoKeepsTheAlgorithm) {
  const Id u = Id::gen("u_2");
  int mismatches = 0;
  for (unsigned seed = 0; seed < 4000; ++seed) {
    Random g(seed);
    const int d = 1 + g.pick(3);
    const Tm n = g.tm(d - 1);
    const Tp s = g.tp(d - 1);
    const WeakTp w = g.weak(3);
    // Targets built from a few shared parts.
    std::vector<Tp> parts{g.tp(d), g.tp(d), g.tp(d - 1)};
    std::vector<Tm> tparts{g.tm(d), g.tm(d)};
    std::vector<Tp> tps;
    std::vector<Tm> tms;
    for (int k = 0; k < 6; ++k) {
      const Tp& a = parts[static_cast<std::size_t>(g.pick(3))];
      const Tp& b = parts[static_cast<std::size_t>(g.pick(3))];
      tps.push_back(g.pick(2) ? mk_pi(g.id(), a, b) : a);
      tms.push_back(g.pick(2) ? mk_lam(g.id(), tparts[static_cast<std::size_t>(g.pick(2))])
                              : tparts[static_cast<std::size_t>(g.pick(2))]);
    }
    // Also a solution too large for a quick look to rule out capture, whose free names are
    // mostly bound nowhere: the memo's names then decide that no binder can capture it.
    std::vector<Tm> many{g.tm(1)};
    for (int k = 0; k < 20; ++k) many.push_back(mk_var(Id::name("free" + std::to_string(k))));
    const Tm big = mk_lam(g.id(), mk_head_spine(g.id(), Spine(std::move(many))));
    const TermNames sn = names_of(s);
    auto run = [&](bool memo, bool type_solution, const Tm& n) {
      const TermNames nn = names_of(n);
      std::string out;
      std::optional<SubstMemo> m;
      if (memo && type_solution) m.emplace(s, u, &sn);
      if (memo && !type_solution) m.emplace(n, w, u, &nn);
      for (std::size_t k = 0; k < tps.size(); ++k) {
        try {
          if (type_solution) {
            out += ds_tp(h_sub_tp_in_tp(s, u, tps[k]));
          } else {
            out += ds_tp(h_sub_in_tp(n, w, u, tps[k]));
            out += " / " + ds_tm(h_sub_in_tm(n, w, u, tms[k]));
          }
        } catch (const Failure& f) {
          out += "fails: " + f.message();
        }
        out += " @" + std::to_string(uid_counter) + "\n";
      }
      return out;
    };
    for (int c = 0; c < 3; ++c) {
      const bool type_solution = c == 1;
      const Tm& sol = c == 2 ? big : n;
      reset_uid_counter();
      const std::string with = run(true, type_solution, sol);
      reset_uid_counter();
      const std::string without = run(false, type_solution, sol);
      if (with != without && ++mismatches <= 5)
        ADD_FAILURE() << "seed " << seed << "\n with memo:\n" << with << " without:\n" << without;
    }
  }
}

}  // namespace
}  // namespace sigcheck
