#include "ast.h"

#include <gtest/gtest.h>

#include <optional>

#include "failure.h"
#include "run.h"
#include "stack.h"
#include "support.h"

namespace sigcheck {
namespace {

using namespace test;

struct PrintCase {
  const char* what;
  std::string printed;
  std::string expected;
};

TEST(AstPrint, WorkedExamples) {
  Tp nat = fam("nat");
  // Pi and lambda print with a leading space of their own, which is why two spaces follow the
  // colon or the equals sign before them. The count in parentheses appears only when the
  // declaration carries one: 0 prints as (0), an absent count prints nothing.
  std::vector<PrintCase> cases = {
      {"nat", ds_dec(Dec::decl(N("nat"), mk_type(), 0)), "nat (0) : type"},
      {"s", ds_dec(Dec::decl(N("s"), mk_arrow(nat, nat), 0)), "s (0) :  { _ : nat } nat"},
      {"vec", ds_dec(Dec::decl(N("vec"), mk_arrow(nat, mk_type()), 0)),
       "vec (0) :  { _ : nat } type"},
      {"cons",
       ds_dec(Dec::decl(
           N("cons"),
           mk_pi(N("N"), nat, mk_arrow(fam("vec", {var("N")}), fam("vec", {app("s", {var("N")})}))),
           1)),
       "cons (1) :  { N : nat }  { _ : vec \xE2\x8B\x85 (N) } vec \xE2\x8B\x85 (s \xE2\x8B\x85 "
       "(N))"},
      {"ones",
       ds_dec(Dec::def(N("ones"), fam("stream"), app("cons", {var("one"), var("ones")}), 0)),
       "ones (0) : stream = cons \xE2\x8B\x85 (one, ones)"},
      {"f", ds_dec(Dec::def(N("f"), mk_arrow(nat, nat), mk_lam(N("x"), var("x")), 0)),
       "f (0) :  { _ : nat } nat =  [ x ] x"},
      {"c absent", ds_dec(Dec::decl(N("c"), nat)), "c : nat"},
      {"c 12", ds_dec(Dec::decl(N("c"), nat, 12)), "c (12) : nat"},
      {"def absent", ds_dec(Dec::def(N("d"), nat, var("z"))), "d : nat = z"},
      {"placeholder name", ds_dec(Dec::decl(Id::placeholder(), mk_type(), 0)), "_ (0) : type"},
      {"lam arg", ds_tm(app("f", {mk_lam(N("x"), var("x")), mk_var(Id::placeholder())})),
       "f \xE2\x8B\x85 ( [ x ] x, _)"},
      {"gen family", ds_tp(mk_family_app(Id::gen("u_7"), Spine({var("x")}))),
       "u_7 \xE2\x8B\x85 (x)"},
      {"weak",
       ds_weaktp(mk_warrow(mk_warrow(mk_wbase(), mk_wmeta(Sym::intern("u_7"))), mk_wbase())),
       "* -> [?u_7] -> *"},
      {"empty spine", ds_spine(Spine()), "()"},
      {"hs empty", ds_hs(N("h"), Spine()), "h"},
      {"placeholder term", ds_tm(mk_var(Id::placeholder())), "_"},
      {"cotype", ds_tp(mk_cotype()), "cotype"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.printed, c.expected) << c.what;
}

TEST(AstPrint, Signatures) {
  Tp nat = fam("nat");
  Signature two = {Dec::decl(N("nat"), mk_type(), 0), Dec::decl(N("s"), mk_arrow(nat, nat), 0)};
  EXPECT_EQ(ds_decl(two), "nat (0) : type.\ns (0) :  { _ : nat } nat");
  EXPECT_EQ(ds_decl(std::span<const Dec>(two).subspan(1)), "s (0) :  { _ : nat } nat");
  EXPECT_EQ(ds_decl(Signature{}), "");
  EXPECT_EQ(ds_decl(Signature{two[0]}), "nat (0) : type");
}

TEST(AstClassify, IsKindAndToWeak) {
  Tp nat = fam("nat");
  // The end of the Pi chain decides: type -> nat ends in nat, so having type in the domain does
  // not make it a kind.
  EXPECT_FALSE(is_kind(mk_arrow(mk_type(), nat)));
  EXPECT_TRUE(is_kind(mk_pi(N("x"), nat, mk_cotype())));
  EXPECT_TRUE(is_kind(mk_type()));
  EXPECT_FALSE(is_kind(nat));
  EXPECT_EQ(ds_weaktp(to_weak(mk_arrow(nat, mk_type()))), "* -> *");
  // A gen head becomes a weak metavariable and its arguments are dropped.
  EXPECT_EQ(ds_weaktp(to_weak(mk_family_app(Id::gen("u_3"), Spine({var("x")})))), "[?u_3]");
  EXPECT_EQ(to_weak(mk_arrow(mk_arrow(nat, nat), nat)),
            mk_warrow(mk_warrow(mk_wbase(), mk_wbase()), mk_wbase()));
  // The placeholder stands alone, then in a domain, then at the end of a Pi, so the conversion has
  // to look in both halves of an arrow.
  Tp hole = mk_family_app(Id::placeholder());
  for (const Tp& t : {hole, mk_arrow(hole, nat), mk_pi(N("x"), nat, hole)}) {
    try {
      to_weak(t);
      // Reached only if to_weak returned normally. It records the failure without throwing, so the
      // remaining types are still tried.
      ADD_FAILURE() << "expected a failure for " << ds_tp(t);
    } catch (const Failure& f) {
      EXPECT_EQ(f.message(), "ast46: cannot get weak type containing a placeholder");
    }
  }
}

TEST(AstEquality, Structural) {
  EXPECT_NE(Id::name("a"), Id::gen("a"));
  EXPECT_EQ(ds_id(Id::name("a")), ds_id(Id::gen("a")));
  EXPECT_EQ(Id::placeholder(), Id::placeholder());
  EXPECT_NE(Id::placeholder(), Id::name("_"));
  EXPECT_EQ(app("f", {var("x"), mk_lam(N("y"), var("y"))}),
            app("f", {var("x"), mk_lam(N("y"), var("y"))}));
  EXPECT_NE(app("f", {var("x")}), app("f", {var("x"), var("x")}));
  // Equality does not rename binders: [x] x and [y] y differ.
  EXPECT_NE(mk_lam(N("x"), var("x")), mk_lam(N("y"), var("y")));
  EXPECT_NE(mk_var(Id::name("u")), mk_var(Id::gen("u")));
  Tp nat = fam("nat");
  EXPECT_EQ(mk_pi(N("x"), nat, fam("P", {var("x")})),
            mk_pi(N("x"), fam("nat"), fam("P", {var("x")})));
  EXPECT_NE(mk_type(), mk_cotype());
  // An absent count is not the same as a count of 0.
  EXPECT_NE(Dec::decl(N("c"), nat, 0), Dec::decl(N("c"), nat));
  EXPECT_NE(Dec::decl(N("c"), nat, 0), Dec::def(N("c"), nat, var("c"), 0));
}

TEST(AstSpine, Views) {
  Spine sp({var("a"), var("b"), var("c")});
  EXPECT_EQ(ds_spine(sp.drop_front(1)), "(b, c)");
  EXPECT_EQ(ds_spine(sp.take(2)), "(a, b)");
  EXPECT_EQ(ds_spine(sp.drop_front(3)), "()");
  // The new argument follows the end of the view, not the end of the underlying spine, so c does
  // not appear.
  EXPECT_EQ(ds_spine(sp.take(2).append(var("d"))), "(a, b, d)");
  EXPECT_EQ(sp.take(2), Spine({var("a"), var("b")}));
}

// Whether every argument of a spine's array is a bare head. A view answers for the whole array,
// so a view of bare arguments in a mixed array says no (which only sends walks the long way).
TEST(AstSpine, KnowWhetherEveryArgumentIsBare) {
  const Spine mixed({var("a"), app("f", {var("x")}), var("b")});
  struct Case {
    const char* what;
    Spine spine;
    bool bare;
  };
  const std::vector<Case> cases = {
      {"no arguments", Spine(), true},
      {"names and Gens", Spine({var("a"), var(G("u_3")), var("b")}), true},
      {"an applied head", Spine({var("a"), app("f", {var("x")})}), false},
      {"a lambda", Spine({lam("x", var("x"))}), false},
      {"a hole applied to nothing", Spine({hole()}), true},
      {"a view of bare arguments in a mixed array", mixed.drop_front(2), false},
      {"an empty view of a mixed array", mixed.drop_front(3), true},
      {"a bare spine with one more bare argument", Spine({var("a")}).append(var("b")), true},
      {"a bare spine with an applied one added", Spine({var("a")}).append(app("f", {v("a")})),
       false},
  };
  for (const Case& k : cases) EXPECT_EQ(k.spine.all_bare(), k.bare) << k.what;
}

// A spine grown one variable at a time shares its array while no view branches off, and every
// view keeps its own arguments, in place, whatever is added after it.
TEST(AstSpine, ExtendedViewsKeepTheirArguments) {
  std::vector<Spine> views = {Spine()};
  std::vector<const Tm*> firsts;
  for (int i = 0; i < 40; ++i) {
    views.push_back(views.back().extended(var(std::string("x").append(std::to_string(i)))));
    firsts.push_back(&views.back()[0]);
  }
  // A branch from an old view that the array has outgrown is a copy.
  const Spine branch = views[3].extended(var("y"));
  for (std::size_t n = 0; n < views.size(); ++n) {
    ASSERT_EQ(views[n].size(), n);
    for (std::size_t i = 0; i < n; ++i)
      EXPECT_EQ(views[n][i], var(std::string("x").append(std::to_string(i)))) << n;
    EXPECT_TRUE(views[n].all_bare());
    EXPECT_FALSE(views[n].has_gens());
    if (n > 0) {
      const std::uint64_t b = N(std::string("x").append(std::to_string(n - 1))).sym().bloom();
      EXPECT_EQ(views[n].heads() & b, b) << n;
    }
  }
  // Within one array the items never moved; the first array has room for 16.
  for (std::size_t n = 1; n < 16; ++n) EXPECT_EQ(firsts[n], firsts[0]) << n;
  EXPECT_NE(firsts[16], firsts[0]);
  ASSERT_EQ(branch.size(), 4u);
  EXPECT_EQ(branch[3], var("y"));
  EXPECT_NE(&branch[0], &views[3][0]);
  EXPECT_EQ(views[4][3], var("x3"));
  // A spine made whole and extended is copied too.
  const Spine whole({var("a"), var("b")});
  const Spine grown = whole.extended(var("c"));
  EXPECT_EQ(whole.size(), 2u);
  EXPECT_EQ(grown, Spine({var("a"), var("b"), var("c")}));
}

// A chain over a prefix of a run is the chain that mk_pi makes over the same binders and
// domains: equal, printed alike, with the same flags, before and after its body is made; and
// a run that grows later leaves the chains over its prefixes as they were.
TEST(AstPiRun, ChainsAreThoseOfMkPi) {
  std::vector<Id> xs;
  std::vector<Tp> doms;
  for (int i = 0; i < 40; ++i) {
    xs.push_back(i % 9 == 4 ? P : N(numbered("pr", i)));
    doms.push_back(i % 7 == 3   ? fam(G("u_7"))
                   : i % 5 == 2 ? fam("vec", {var(numbered("pr", i / 2))})
                                : fam("nat"));
  }
  auto plain = [&](std::size_t n, const Tp& b) {
    Tp t = b;
    for (std::size_t i = n; i-- > 0;) t = mk_pi(xs[i], doms[i], t);
    return t;
  };
  struct Case {
    std::size_t n;
    Tp b;
  };
  const std::vector<Case> cases = {{1, fam("nat")},
                                   {2, fam(G("u_3"))},
                                   {3, fam("nat")},
                                   {17, fam("vec", {var("pr1")})},
                                   {40, mk_type()}};
  PiRun run;
  std::vector<Tp> made;
  std::size_t pushed = 0;
  for (const Case& c : cases) {
    for (; pushed < c.n; ++pushed) run.push(xs[pushed], doms[pushed]);
    made.push_back(mk_pi_run(run, c.n, c.b));
  }
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const Case& c = cases[k];
    const Tp& t = made[k];
    const Tp want = plain(c.n, c.b);
    EXPECT_TRUE(pi_run_unbuilt(t, run, c.n)) << c.n;
    EXPECT_FALSE(pi_run_unbuilt(t, run, c.n + 1)) << c.n;
    EXPECT_TRUE(pi_run_innermost(t)->same_node(c.b)) << c.n;
    EXPECT_EQ(t.heads(), want.heads()) << c.n;
    EXPECT_EQ(t.has_gens(), want.has_gens()) << c.n;
    EXPECT_TRUE(t.binder() == xs[0] && t.domain().same_node(doms[0])) << c.n;
    EXPECT_EQ(ds_tp(t), ds_tp(want)) << c.n;
    EXPECT_FALSE(pi_run_unbuilt(t, run, c.n)) << c.n;
    EXPECT_TRUE(t == want) << c.n;
    EXPECT_TRUE(pi_run_innermost(t)->same_node(c.b)) << c.n;
  }
  EXPECT_EQ(pi_run_innermost(plain(3, fam("nat"))), nullptr);
}

// The unmade Pi types count their binders: a text counts zero exactly when it would with every
// chain built, through chains made, built and let go in any order, and turns nonzero as often.
TEST(AstPiRun, BindersCountAsTheBuiltChainsWould) {
  std::vector<Id> xs;
  for (int i = 0; i < 30; ++i) xs.push_back(N(numbered("prc", i)));
  auto counts = [&] {
    std::string s;
    for (const Id& x : xs) s += x.sym().term_binders() != 0 ? '1' : '0';
    return s;
  };
  auto zeros_from = [](std::size_t lo, std::size_t hi, std::size_t n) {
    std::string s(n, '0');
    for (std::size_t i = lo; i < hi; ++i) s[i] = '1';
    return s;
  };
  PiRun run;
  for (std::size_t i = 0; i < 20; ++i) run.push(xs[i], fam("nat"));
  const std::uint64_t births0 = Sym::births();
  std::optional<Tp> a = mk_pi_run(run, 20, fam("nat"));
  EXPECT_EQ(counts(), zeros_from(0, 20, 30));
  EXPECT_EQ(Sym::births() - births0, 20u);
  for (std::size_t i = 20; i < 30; ++i) run.push(xs[i], fam("nat"));
  std::optional<Tp> b = mk_pi_run(run, 30, fam("nat"));
  std::optional<Tp> c = mk_pi_run(run, 25, fam("nat"));
  EXPECT_EQ(counts(), zeros_from(0, 30, 30));
  EXPECT_EQ(Sym::births() - births0, 30u);
  b.reset();  // the longest goes: the next longest still counts its binders
  EXPECT_EQ(counts(), zeros_from(0, 25, 30));
  (void)c->pi_body();  // built: its own Pi types count now
  EXPECT_EQ(counts(), zeros_from(0, 25, 30));
  a.reset();
  EXPECT_EQ(counts(), zeros_from(0, 25, 30));
  std::optional<Tp> inner = c->pi_body();
  c.reset();  // the built chain's Pi types below its first stay with `inner`
  EXPECT_EQ(counts(), zeros_from(1, 25, 30));
  inner.reset();
  EXPECT_EQ(counts(), std::string(30, '0'));
  EXPECT_EQ(Sym::births() - births0, 30u);
}

// Whether a metavariable lies beneath a node: a Gen head anywhere (a family head included) says
// yes; Name heads, binders and a Name with a metavariable's text say no.
TEST(AstNodes, KnowWhetherAMetavariableLiesBeneath) {
  const Tm gen_arg = app("f", {var("x"), var(G("u_5"))});
  EXPECT_TRUE(gen_arg.has_gens());
  EXPECT_TRUE(mk_lam(N("y"), gen_arg).has_gens());
  EXPECT_TRUE(gen_arg.spine().has_gens());
  EXPECT_FALSE(app("f", {var("x"), var("u_5")}).has_gens());
  EXPECT_FALSE(mk_lam(N("u_5"), var("y")).has_gens());
  EXPECT_TRUE(mk_pi(N("x"), mk_family_app(G("u_7")), fam("nat")).has_gens());
  EXPECT_TRUE(mk_pi(N("x"), fam("nat"), fam("P", {gen_arg})).has_gens());
  EXPECT_FALSE(mk_pi(N("x"), fam("nat"), fam("P", {var("x")})).has_gens());
  EXPECT_FALSE(mk_type().has_gens());
  EXPECT_FALSE(Spine().has_gens());
}

// Huge values are built, compared, printed and freed without deep recursion of the C++ stack
// per element (lambda and Pi chains are loops; nothing here recurses per node).
TEST(AstLarge, LongChainsAndSpines) {
  run_on_large_stack([] {
    Tm m = var("x");
    for (int i = 0; i < 1000000; ++i) m = mk_lam(N("x"), m);
    Tm m2 = m;
    EXPECT_EQ(m, m2);
    std::vector<Tm> args(1000000, var("a"));
    Tm wide = mk_head_spine(N("f"), Spine(std::move(args)));
    // One byte for f, five for the separator (three bytes with a space on either side), two
    // parentheses, one byte per argument, and ", " between neighbours: 3,000,006 in total.
    EXPECT_EQ(ds_tm(wide).size(), 1 + 5 + 2 + 1000000 + 2 * 999999);
    Tp t = fam("nat");
    for (int i = 0; i < 1000000; ++i) t = mk_arrow(fam("nat"), t);
    EXPECT_TRUE(to_weak(t).is_arrow());
  });
}

// Nested spines do recurse; the guard turns a runaway depth into a ResourceError.
TEST(AstLarge, GuardStopsRunawayRecursion) {
  Tm m = var("x");
  for (int i = 0; i < 3000000; ++i) m = mk_head_spine(N("f"), Spine({m}));
  bool stopped = false;
  run_on_large_stack(
      [&] {
        try {
          ds_tm(m);
        } catch (const ResourceError&) {
          stopped = true;
        }
      },
      std::size_t{64} << 20);
  EXPECT_TRUE(stopped);
}

// An accessor that presumes a kind asserts it in Debug builds: reading a node as another kind
// would read another layout, silently. Release builds compile the checks out.
#ifndef NDEBUG
TEST(AstDeathTest, WrongKindAccessIsCaught) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const Tm lam = mk_lam(N("x"), var("x"));
  const Tm hs = app("f", {var("a")});
  const Tp pi = mk_pi(N("x"), fam("nat"), fam("nat"));
  const Tp nat = fam("nat");
  const WeakTp base = mk_wbase();
  const WeakTp meta = mk_wmeta(Sym::intern("u_1"));
  const Spine one({var("a")});
  const Dec def_without_body{DecKind::Def, N("d"), nat, std::nullopt, 0};
  const Dec decl_with_body{DecKind::Decl, N("c"), nat, var("z"), 0};
  struct Case {
    const char* what;
    std::function<void()> access;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"lambda body", [&] { (void)hs.body(); }, "Tm::body of a head-spine term"},
      {"lambda binder", [&] { (void)hs.binder(); }, "Tm::binder of a head-spine term"},
      {"term head", [&] { (void)lam.head(); }, "Tm::head of a lambda"},
      {"term spine", [&] { (void)lam.spine(); }, "Tm::spine of a lambda"},
      {"empty term", [] { (void)Tm().kind(); }, "Tm: an empty handle"},
      {"pi binder", [&] { (void)nat.binder(); }, "Tp::binder of a type that is no Pi"},
      {"pi domain", [&] { (void)mk_type().domain(); }, "Tp::domain of a type that is no Pi"},
      {"pi body", [&] { (void)nat.pi_body(); }, "Tp::pi_body of a type that is no Pi"},
      {"family head", [&] { (void)pi.head(); }, "Tp::head of a type that is no family"},
      {"family spine", [&] { (void)mk_cotype().spine(); }, "Tp::spine of a type that is no family"},
      {"empty type", [] { (void)Tp().kind(); }, "Tp: an empty handle"},
      {"weak meta", [&] { (void)base.meta(); },
       "WeakTp::meta of a weak type that is no metavariable"},
      {"weak dom", [&] { (void)meta.dom(); }, "WeakTp::dom of a weak type that is no arrow"},
      {"weak cod", [&] { (void)base.cod(); }, "WeakTp::cod of a weak type that is no arrow"},
      {"empty weak type", [] { (void)WeakTp().kind(); }, "WeakTp: an empty handle"},
      {"spine index", [&] { (void)one[1]; }, "Spine: index past the end"},
      {"back of a dropped spine", [&] { (void)one.drop_front(1).back(); },
       "Spine: index past the end"},
      {"def without body", [&] { (void)def_without_body.is_def(); },
       "Dec: a body exactly for a Def"},
      {"decl with body", [&] { (void)decl_with_body.is_def(); }, "Dec: a body exactly for a Def"},
  };
  for (const auto& c : cases) EXPECT_DEATH(c.access(), c.message) << c.what;
  // The right kinds pass.
  EXPECT_EQ(lam.body(), var("x"));
  EXPECT_EQ(hs.spine(), one);
  EXPECT_EQ(pi.domain(), nat);
  EXPECT_EQ(meta.meta(), Sym::intern("u_1"));
  EXPECT_EQ(one.back(), var("a"));
}
#endif

}  // namespace
}  // namespace sigcheck
