/*
 * Checks the unifier from its small parts upward: common binders, pattern spines and list helpers,
 * then terms and types, and last the queue of equations kept in the context. Terms and types are
 * built over one shared signature, unified in a small context, and judged by the printed solutions
 * of the metavariables or by the exact failure text. Solving one equation may queue others, which
 * are drained newest first before the call returns, so a failure text lists the nested calls from
 * the inside out. The expected texts depend on two pieces of global state, the counter behind
 * fresh names and the context printed last, so both have to be reset before a text that starts
 * afresh is compared.
 */
#include "unification.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>

#include "context_print.h"
#include "failure.h"
#include "stack.h"
#include "support.h"
#include "uid.h"

namespace sigcheck {
namespace {

using namespace test;

// Constants at namespace scope are initialised in the order of their definitions within a file.
// make_sig, which runs to initialise kSig, uses nat and F, so these two must stay above kSig.
const Tp nat = fam("nat");
const Tp F = fam("F");

// A small signature, every entry checked (counts present).
Signature make_sig() {
  // The number n counts the implicit parameters of an entry. Only q and Hf pass 1 in this
  // signature, and the tests use them to reach the branches that refuse such heads, with the
  // messages unif124 for a term and unif169 for a type.
  auto decl = [](const char* x, Tp a, int n = 0) { return Dec::decl(N(x), std::move(a), n); };
  auto def = [](const char* x, Tp a, Tm m) {
    return Dec::def(N(x), std::move(a), std::move(m), 0);
  };
  Tp nn = arrow(nat, nat);
  Tp str = fam("str");
  // The list is only built here, so a definition may name itself or a later entry: f1 names g1 one
  // line before g1 exists, and fl and loop name themselves. Names are resolved when the unifier
  // looks up a head, which is why an absent name shows up as a lookup failure in the middle of a
  // test.
  return {
      decl("nat", mk_type()),
      decl("z", nat),
      decl("a", nat),
      decl("b", nat),
      decl("c1", nat),
      decl("c2", nat),
      decl("c", nn),
      decl("k", arrow(nat, arrow(nat, arrow(nat, nat)))),
      decl("q", pi("N", nat, nat), 1),  // one implicit parameter
      decl("F", mk_type()),
      decl("cF", F),
      decl("G", arrow(F, mk_type())),
      decl("Fn", arrow(nat, mk_type())),
      decl("Hf", pi("N", nat, arrow(nat, mk_type())), 1),
      decl("str", mk_type()),
      decl("cons", arrow(nat, arrow(str, str))),
      // f1 and g1 meet each other again under cons.
      def("f1", arrow(nat, str), lam("x", app("cons", {var("x"), app("g1", {var("x")})}))),
      def("g1", arrow(nat, str), lam("y", app("cons", {var("y"), app("f1", {var("y")})}))),
      // fl returns to itself, applied to the same variable, under c.
      def("fl", nn, lam("x", app("c", {app("fl", {var("x")})}))),
      def("cx", nn, lam("x", app("c", {var("x")}))),
      def("loop", nat, var("loop")),  // unguarded
      // e2 shares e1 twice, e1 shares e0 twice; h2 is e2 with a in place of one z.
      decl("p", arrow(nat, arrow(nat, nat))),
      def("e0", nat, var("z")),
      def("e1", nat, app("p", {var("e0"), var("e0")})),
      def("e2", nat, app("p", {var("e1"), var("e1")})),
      def("h0", nat, var("a")),
      def("h1", nat, app("p", {var("e0"), var("h0")})),
      def("h2", nat, app("p", {var("h1"), var("e1")})),
  };
}
const Signature kSig = make_sig();
// Built from kSig, so it has to come after it. The second half of the pair stays empty. A test
// that needs other definitions makes its own pair, as the one with wide_sig does, so that the
// shared entries and the texts that depend on them do not change.
const SigPair sig{kSig, {}};

// The fixture puts both pieces of global state back before each test. Without the counter reset,
// the first metavariable would not be u_2; without the other, the first context line of a failure
// would print as a difference against a context from an earlier test.
class Unif : public ::testing::Test {
 protected:
  // gtest calls this once per TEST_F, not once per round of a loop. The table-driven tests
  // therefore repeat the resets in their loops where names or context lines matter.
  void SetUp() override {
    reset_uid_counter();
    reset_last_shown_ctx();
  }
};

// The resolution of metavariable u in ctx.
UvarRes res_of(const Ctx& ctx, const std::string& u) {
  // The kind has to be tested as well as the text, because a term metavariable has two entries
  // under one text: a regular one with its type, shown as [r]u_2 : nat, and the one holding its
  // resolution, shown as [U][tm]u_2.
  for (const CtxEntry* e : ctx.entries())
    if (e->kind == EntryKind::CtxUvar && e->text.str() == u) return e->res;
  // ADD_FAILURE marks the test as failed but does not stop it, so a default resolution is returned
  // and the caller's comparison still runs.
  ADD_FAILURE() << "no metavariable " << u;
  return {};
}
std::string shown_res(const Ctx& ctx, const std::string& u) { return ds_uvar_res(res_of(ctx, u)); }

// Equations wait in the context as entries of two kinds, one for terms and one for types. A
// successful call is expected to have drained both, so the tests use this to check that no work
// was left behind.
bool has_equations(const Ctx& ctx) {
  for (const CtxEntry* e : ctx.entries())
    if (e->kind == EntryKind::CtxEqTm || e->kind == EntryKind::CtxEqTp) return true;
  return false;
}

// Pushes at the newest end: bind(bind(Ctx(), "x", nat), "y", nat) has y in front of x. The
// argument context is not changed, so several tests can extend the same base.
Ctx bind(const Ctx& ctx, const char* x, const Tp& a) {
  return ctx.push(CtxEntry::regular(N(x), a));
}

// ---------------------------------------------------------------------------------------------
// Common binders.

TEST_F(Unif, CommonBinderOfTwoLambdas) {
  // Each side is a binder with its body. The fields binder, left and right hold the printed common
  // binder and the two bodies after renaming to it, and drawn is the number of fresh names the
  // call used up. Reusing one side's name instead of drawing matters because each draw shifts the
  // numbers of later names.
  struct Case {
    const char* what;
    Id x1;
    Tm b1;
    Id x2;
    Tm b2;
    std::string binder, left, right;
    std::uint64_t drawn;
  };
  // The rule behind the placeholder rows: a placeholder binds nothing, so the other side's name
  // can be taken over unless it occurs free in the placeholder's body. There it would be captured.
  // With [_] f y against [y] g y, the first y is a different variable, so the right binder becomes
  // z_2 and the left y stays.
  const Id x = N("x"), y = N("y"), _ = Id::placeholder();
  std::vector<Case> cases = {
      {"same name", x, app("f", {var("x")}), x, app("g", {var("x")}), "x", "f ⋅ (x)", "g ⋅ (x)", 0},
      {"different names", x, app("f", {var("x")}), y, app("g", {var("y")}), "z_2", "f ⋅ (z_2)",
       "g ⋅ (z_2)", 1},
      {"placeholder left, name free in its body", _, app("f", {var("y")}), y, app("g", {var("y")}),
       "z_2", "f ⋅ (y)", "g ⋅ (z_2)", 1},
      {"placeholder left, name not free", _, app("f", {var("a")}), y, app("g", {var("y")}), "y",
       "f ⋅ (a)", "g ⋅ (y)", 0},
      {"placeholder right, name free in its body", x, app("f", {var("x")}), _, app("g", {var("x")}),
       "z_2", "f ⋅ (z_2)", "g ⋅ (x)", 1},
      {"placeholder right, name not free", x, app("f", {var("x")}), _, var("g"), "x", "f ⋅ (x)",
       "g", 0},
      {"two placeholders", _, var("f"), _, var("g"), "_", "f", "g", 0},
      // Both renamings meet a binder named like the fresh name: the right body is renamed (and
      // draws its name) first.
      {"right body renamed first", x, lam("z_2", app("f", {var("x"), var("z_2")})), y,
       lam("z_2", app("g", {var("y"), var("z_2")})), "z_2", " [ z_4 ] f ⋅ (z_2, z_4)",
       " [ z_3 ] g ⋅ (z_2, z_3)", 3},
  };
  // The reset per case makes the first draw z_2 in each row. In the last row z_2 is also the name
  // of an inner binder in both bodies, so putting z_2 for x or y forces that inner binder aside:
  // the right body takes z_3, then the left takes z_4, which makes three draws.
  for (const auto& c : cases) {
    reset_uid_counter();
    auto [z, b1, b2] = unify_bnd_tm_tm({c.x1, c.b1}, {c.x2, c.b2});
    EXPECT_EQ(ds_id(z), c.binder) << c.what;
    EXPECT_EQ(ds_tm(b1), c.left) << c.what;
    EXPECT_EQ(ds_tm(b2), c.right) << c.what;
    // The counter stands at 1 after a reset and ends at the number of the last name drawn, so the
    // count of draws is one less: after z_2, z_3 and z_4 it is 4, which gives 3.
    EXPECT_EQ(uid_counter - 1, c.drawn) << c.what;
  }
}

// The counter is not reset between these calls, so their numbers run on: z_2, then z_3, then no
// draw for the third call, then z_4 for the last. Inserting a call that draws would change the
// names expected after it.
TEST_F(Unif, CommonBinderInstancesUseTheirSidesOperations) {
  auto [z1, t1, m1] = unify_bnd_tp_tm({N("x"), fam("Fn", {var("x")})}, {N("y"), var("y")});
  EXPECT_EQ(ds_id(z1), "z_2");
  EXPECT_EQ(ds_tp(t1), "Fn ⋅ (z_2)");
  EXPECT_EQ(ds_tm(m1), "z_2");

  auto [z2, m2, t2] =
      unify_bnd_tm_tp({Id::placeholder(), var("y")}, {N("y"), fam("Fn", {var("y")})});
  EXPECT_EQ(ds_id(z2), "z_3");
  EXPECT_EQ(ds_tm(m2), "y");
  EXPECT_EQ(ds_tp(t2), "Fn ⋅ (z_3)");

  // A Pi binds its binder in the body only: x is free in the second right body.
  auto [z3, t3, t4] =
      unify_bnd_tp_tp({N("x"), F}, {Id::placeholder(), pi("x", nat, fam("Fn", {var("x")}))});
  EXPECT_EQ(ds_id(z3), "x");
  EXPECT_EQ(ds_tp(t3), "F");
  EXPECT_EQ(ds_tp(t4), " { x : nat } Fn ⋅ (x)");
  // Here x occurs in the domain of the Pi, outside the scope of the Pi's own binder, so it is free
  // and the left name x cannot serve as the common one. A fresh z_4 is taken; the free x on the
  // right is left as it is, since a placeholder binds no occurrence.
  auto [z4, t5, t6] =
      unify_bnd_tp_tp({N("x"), F}, {Id::placeholder(), pi("x", fam("Fn", {var("x")}), F)});
  EXPECT_EQ(ds_id(z4), "z_4");
  EXPECT_EQ(ds_tp(t5), "F");
  EXPECT_EQ(ds_tp(t6), " { x : Fn ⋅ (x) } F");
}

// A Gen is refused on either side, and also where no renaming would be needed, as with the same
// Gen on both sides. The last check shows that the version for types answers with the same
// message.
TEST_F(Unif, CommonBinderRefusesGen) {
  const std::string msg = "unif31: binder contains gen, not allowed?";
  const Id u = G("u_9");
  EXPECT_EQ(failure_of([&] {
              unify_bnd_tm_tm({u, var("a")}, {Id::placeholder(), var("a")});
            }),
            msg);
  EXPECT_EQ(failure_of([&] { unify_bnd_tm_tm({u, var("a")}, {u, var("a")}); }), msg);
  EXPECT_EQ(failure_of([&] {
              unify_bnd_tm_tm({Id::placeholder(), var("a")}, {u, var("a")});
            }),
            msg);
  EXPECT_EQ(failure_of([&] { unify_bnd_tp_tp({N("x"), F}, {u, F}); }), msg);
}

// ---------------------------------------------------------------------------------------------
// Pattern fragment.

TEST_F(Unif, PatternSpines) {
  // Three kinds of variable scope meet here: x and y are bound, y at a function type so that an
  // eta-expanded y can be an argument, and A is an implicit free variable that counts as a pattern
  // variable like the others.
  const Ctx ctx =
      bind(bind(Ctx(), "x", nat), "y", arrow(nat, nat)).push(CtxEntry::free(Sym::intern("A"), nat));
  const std::string complex =
      "spine is not in the pattern fragment (unif51), because some terms are unification "
      "variables or complex";
  const std::string constant =
      "spine is not in the pattern fragment (unif51), because at least one term is a constant or "
      "free variables, all free variables must be explicitly bound by a Pi";
  struct Case {
    const char* what;
    std::vector<Tm> spine;
    std::string expected;  // the variables, or the message
  };
  // A spine is a pattern when its arguments, after eta-contraction, are distinct variables. So (x,
  // [w] y w) gives x y, because [w] y w contracts to y. Two different messages tell a constant
  // from a complex argument, and the argument itself is looked up, so an unknown name fails with
  // the lookup's message instead.
  std::vector<Case> cases = {
      {"empty", {}, ""},
      {"eta-contracted argument", {var("x"), lam("w", app("y", {var("w")}))}, "x y"},
      {"implicit free variable", {var("A"), var("x")}, "A x"},
      {"duplicate",
       {var("x"), var("x")},
       "unif63: pattern has duplicate\n when checking that spine (x, x) is a pattern "},
      {"constant", {var("c")}, constant + "\n when checking that spine (c) is a pattern "},
      {"complex",
       {app("y", {var("x")})},
       complex + "\n when checking that spine (y ⋅ (x)) is a pattern "},
      {"metavariable",
       {mk_var(G("u_5"))},
       complex + "\n when checking that spine (u_5) is a pattern "},
      {"first failure decides",
       {app("y", {var("x")}), var("c")},
       complex + "\n when checking that spine (y ⋅ (x), c) is a pattern "},
      {"unknown name",
       {var("nowhere")},
       "tcc88: lookup not found when looking up nowhere\n when checking that spine (nowhere) is "
       "a pattern "},
      {"eta-contraction fails",
       {lam("_", var("x"))},
       "unexpected placeholder\n when checking that spine ( [ _ ] x) is a pattern "},
  };
  // Success and failure both end up in the one string got: the variables joined by spaces, in
  // spine order, or the full message. The empty spine gives the empty string, which is distinct
  // from the failures because their messages have text.
  for (const auto& c : cases) {
    std::string got;
    try {
      for (const Id& v : check_spine_is_pattern(ctx, Spine(c.spine), sig)) {
        if (!got.empty()) got += ' ';
        got += ds_id(v);
      }
    } catch (const Failure& f) {
      got = f.message();
    }
    EXPECT_EQ(got, c.expected) << c.what;
  }
}

TEST_F(Unif, ListHelpers) {
  const Id x = N("x"), y = N("y"), z = N("z"), w = N("w");
  using L = std::vector<Id>;
  // The flag says that both lists belong to the same metavariable. They are then compared position
  // by position, which is why differing lengths are an error. With false the result is the
  // elements of the first list that also occur in the second, in the order of the first, and the
  // lengths may differ.
  EXPECT_EQ(find_common_pattern(true, {x, y}, {x, z}), (L{x}));
  EXPECT_EQ(find_common_pattern(false, {x, y}, {y, w}), (L{y}));
  EXPECT_EQ(find_common_pattern(false, {}, {y, w}), L{});
  EXPECT_EQ(failure_of([&] {
              find_common_pattern(true, {x}, {x, y});
            }),
            "same argument with different argument list length");
  // Lengths are compared before any element.
  EXPECT_EQ(failure_of([&] {
              find_common_pattern(true, {x, y}, {z});
            }),
            "same argument with different argument list length");

  // The question is whether the elements of the first list occur in the second, so the empty list
  // passes against the empty list, and {y, z} fails against {x, y} because z is absent.
  EXPECT_TRUE(is_sublist({}, {}));
  EXPECT_TRUE(is_sublist({y}, {x, y}));
  EXPECT_FALSE(is_sublist({y, z}, {x, y}));
  EXPECT_FALSE(contains_duplicate({}));
  EXPECT_FALSE(contains_duplicate({x, y, z}));
  EXPECT_TRUE(contains_duplicate({x, y, x}));
  EXPECT_FALSE(contains_duplicate({x, Id::gen("x")}));  // a Name and a Gen differ

  // Long lists (a metavariable applied to every variable in scope).
  auto v = [](int i) { return Id::name(std::string("v").append(std::to_string(i))); };
  L many, shifted;
  for (int i = 0; i < 40; ++i) many.push_back(v(i));
  for (int i = 20; i < 60; ++i) shifted.push_back(v(i));
  EXPECT_FALSE(contains_duplicate(many));
  // dup has 41 elements, the last equal to the one at index 7, so the repeat is found only at the
  // very end of the walk, after the other names have been marked. That makes it a good input for
  // checking that the marks come off again.
  L dup = many;
  dup.push_back(many[7]);
  EXPECT_TRUE(contains_duplicate(dup));
  // The marks that find a repeated name are all taken off again, found or not.
  for (const Id& x : dup) EXPECT_EQ(x.sym().scope(), 0u) << x.text();
  // A Gen, or a text whose scope count another walk holds raised, takes the sorting way.
  L gens = many;
  gens.push_back(Id::gen(many[3].sym()));  // the text of a Name, as a Gen: no repeat
  EXPECT_FALSE(contains_duplicate(gens));
  gens.push_back(Id::gen(many[3].sym()));
  EXPECT_TRUE(contains_duplicate(gens));
  // The scope count is raised by hand to stand for another walk in progress. It belongs to the
  // symbol, not to this list, so it must be lowered again below; a count left raised would still
  // be there for later users of the same text.
  ++many[5].sym().scope();
  EXPECT_FALSE(contains_duplicate(many));
  EXPECT_TRUE(contains_duplicate(dup));
  --many[5].sym().scope();
  // many runs from v0 to v39 and shifted from v20 to v59, so the common part is v20 to v39. That
  // part is then a sublist of shifted, while many as a whole is not, since v0 to v19 are missing
  // there.
  EXPECT_EQ(find_common_pattern(false, many, shifted), L(many.begin() + 20, many.end()));
  EXPECT_TRUE(is_sublist(L(many.begin() + 20, many.end()), shifted));
  EXPECT_FALSE(is_sublist(many, shifted));
}

TEST_F(Unif, AssumptionsModuloRenaming) {
  const Id f = N("f"), g = N("g"), x = N("x"), y = N("y"), a = N("a"), b = N("b");
  // Builds the equation h1 xs1 = h2 xs2 as an assumption. The arguments are variables only, which
  // is what lets a stored equation be compared with a current one by mapping names to names.
  auto pair = [](Id h1, std::vector<Id> xs1, Id h2, std::vector<Id> xs2) {
    return Assumption{AssumpComp{std::move(h1), std::move(xs1)},
                      AssumpComp{std::move(h2), std::move(xs2)}};
  };
  struct Case {
    const char* what;
    Assumption current;
    Assump stored;
    bool expected;
  };
  // A stored equation matches when the heads agree side by side and one map sends its variables to
  // the current ones across both sides. Stored f x = g x against f a = g b fails, as x would have
  // to go to both a and b. Stored f x = g y against f a = g a passes with x and y both going to a:
  // the map must be a function, but need not be one-to-one.
  std::vector<Case> cases = {
      {"renamed instance", pair(f, {a}, g, {b}), {pair(f, {x}, g, {y})}, true},
      {"one stored variable to two current ones",
       pair(f, {a}, g, {b}),
       {pair(f, {x}, g, {x})},
       false},
      {"map is one-way", pair(f, {a}, g, {a}), {pair(f, {x}, g, {y})}, true},
      {"empty list", pair(f, {a}, g, {b}), {}, false},
      {"heads differ", pair(g, {a}, f, {b}), {pair(f, {x}, g, {y})}, false},
      {"any stored pair may match",
       pair(f, {a}, g, {b}),
       {pair(f, {x}, g, {x}), pair(f, {x}, g, {y})},
       true},
      {"stored pair with fewer arguments", pair(f, {a, b}, g, {b}), {pair(f, {x}, g, {y})}, false},
      {"stored pair with more arguments", pair(f, {a}, g, {b}), {pair(f, {x}, g, {y, x})}, false},
      {"no arguments", pair(f, {}, g, {}), {pair(f, {}, g, {})}, true},
  };
  for (const auto& c : cases) EXPECT_EQ(list_mem_modulo(c.current, c.stored), c.expected) << c.what;

  // A VarMap is an optional list of pairs. std::in_place makes an empty map that is present, which
  // is not the same as nullopt, the value for a match that has already failed.
  VarMap m = check_id_unifiability(VarMap(std::in_place), x, a);
  m = check_id_unifiability(m, y, a);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->front(), std::make_pair(y, a));  // newest first
  // A pair that is already in the map leaves it unchanged. A second target for x is a conflict and
  // gives nullopt, and nullopt going in comes out as nullopt, so a chain of checks needs no test
  // between its steps.
  EXPECT_EQ(check_id_unifiability(m, x, a), m);
  EXPECT_FALSE(check_id_unifiability(m, x, b));
  EXPECT_FALSE(check_id_unifiability(std::nullopt, x, a));
}

TEST_F(Unif, AssumptionListsShareTheirTails) {
  // An equation queued under one more assumption extends the list in force: the tail is the same
  // cells, so n nested unfoldings keep n cells, and a pair stored deep in the tail is found from
  // every extension.
  const Id f = N("f"), g = N("g"), a = N("a"), b = N("b");
  Assump base{Assumption{AssumpComp{f, {N("x")}}, AssumpComp{g, {N("y")}}}};
  for (int i = 0; i < 1000; ++i)
    base = base.push(Assumption{AssumpComp{N(numbered("h", i)), {}}, AssumpComp{g, {}}});
  const Assumption newest{AssumpComp{f, {a}}, AssumpComp{f, {a}}};
  // Both lists push an equal entry on the same tail. They get a new first cell each, so same_list
  // tells them apart while == does not, and the tail is shared between them rather than copied.
  const Assump one = base.push(newest), other = base.push(newest);
  EXPECT_TRUE(one.rest().same_list(base));
  EXPECT_TRUE(other.rest().same_list(base));
  EXPECT_FALSE(one.same_list(other));
  EXPECT_TRUE(one == other);  // equal entries print alike and count as one context entry
  // One entry from the start, 1000 from the loop and the newest one make 1002.
  EXPECT_EQ(std::distance(one.begin(), one.end()), 1002);
  // The match is the very first entry, f x = g y, at the far end of the list, with x going to a
  // and y to b. The next check swaps the heads, and a stored equation is not tried in the reverse
  // direction, so that one finds nothing.
  EXPECT_TRUE(list_mem_modulo(Assumption{AssumpComp{f, {a}}, AssumpComp{g, {b}}}, one));
  EXPECT_FALSE(list_mem_modulo(Assumption{AssumpComp{g, {a}}, AssumpComp{f, {b}}}, one));
}

// ---------------------------------------------------------------------------------------------
// Term unification: metavariables.

// x : nat in scope, then a metavariable u of type {x : nat} ... {last : nat} nat over the
// given variables.
struct MetaCtx {
  Ctx ctx;
  // The bare text of the metavariable. Terms must wrap it as G(u); var(u) would build an ordinary
  // name with the same text, which the unifier treats as something else.
  std::string u;
};
// Walks over from the back because each step wraps one more Pi around the type: for {x, y} it
// builds {y : nat} nat first and then {x : nat} {y : nat} nat, so the parameters come out in the
// order of the list. With an empty list the type is just result.
MetaCtx with_meta(Ctx ctx, const std::vector<const char*>& over, Tp result = nat) {
  Tp t = result;
  for (auto it = over.rbegin(); it != over.rend(); ++it) t = pi(*it, nat, t);
  auto [c, u] = new_metavar_tm(ctx, t);
  return {c, u};
}

TEST_F(Unif, FlexFlex) {
  const Ctx base = bind(bind(Ctx(), "x", nat), "y", nat);
  {
    auto [ctx, u] = with_meta(base, {"x"});
    Tm m = app(G(u), {var("x")});
    // Even with identical sides a new metavariable u_3 is drawn and u_2 is solved by it. The names
    // expected here rely on that draw, so returning early for equal terms would change the
    // numbering.
    Ctx out = unify_tm(ctx, m, m, nat, {}, sig);  // not short-cut
    EXPECT_EQ(shown_res(out, u), "(resolved as  [ x ] u_3 ⋅ (x) of type  { x : nat } nat)");
    EXPECT_EQ(ds_uvar_res(res_of(out, "u_3")), "unresolved");
    // The new metavariable also gets a regular entry with its type, and after the call this is the
    // newest entry of the context.
    EXPECT_EQ(out.front(), CtxEntry::regular(G("u_3"), pi("x", nat, nat)));
  }
  reset_uid_counter();
  {
    auto [ctx, u] = with_meta(base, {"x", "y"});
    // The same metavariable stands on both sides, so the arguments are compared by position: x
    // against y, then y against x. No position agrees, so the new u_3 takes no arguments and u_2
    // becomes a constant function of its two parameters.
    Ctx out = unify_tm(ctx, app(G(u), {var("x"), var("y")}), app(G(u), {var("y"), var("x")}), nat,
                       {}, sig);
    EXPECT_EQ(shown_res(out, u),
              "(resolved as  [ x ]  [ y ] u_3 of type  { x : nat }  { y : nat } nat)");
  }
  reset_uid_counter();
  {
    // Two metavariables: the new one is applied to the variables both share.
    auto [c1, u] = with_meta(base, {"x", "y"});
    auto [ctx, v] = with_meta(c1, {"y"});
    // Here the heads differ: u_2 is applied to x and y, u_3 to y. A solution can depend on what
    // both can see, which is y, so the new u_4 is applied to y and both metavariables are solved
    // through it.
    Ctx out = unify_tm(ctx, app(G(u), {var("x"), var("y")}), app(G(v), {var("y")}), nat, {}, sig);
    EXPECT_EQ(shown_res(out, u),
              "(resolved as  [ x ]  [ y ] u_4 ⋅ (y) of type  { x : nat }  { y : nat } nat)");
    EXPECT_EQ(shown_res(out, v), "(resolved as  [ y ] u_4 ⋅ (y) of type  { y : nat } nat)");
  }
  reset_uid_counter();
  {
    // Feeding (y, x) into u's type renames its binder y to z_3 before the new metavariable is
    // drawn, so that one is u_4.
    auto [ctx, u] = with_meta(base, {"x", "y"});
    Ctx out = unify_tm(ctx, app(G(u), {var("y"), var("x")}), app(G(u), {var("x"), var("y")}), nat,
                       {}, sig);
    EXPECT_EQ(shown_res(out, u),
              "(resolved as  [ y ]  [ x ] u_4 of type  { y : nat }  { x : nat } nat)");
  }
}

TEST_F(Unif, FlexRigidImitatesAConstant) {
  auto [ctx, u] = with_meta(bind(Ctx(), "x", nat), {"x"});
  // u_2 is solved by imitating the head: it becomes [x] c (u_3 x), and u_3 x = x is left to solve.
  // The resolution printed for u below shows c ⋅ (x) and not u_3, so the later solution of u_3 has
  // reached the earlier one.
  Ctx out = unify_tm(ctx, app(G(u), {var("x")}), app("c", {var("x")}), nat, {}, sig);
  // u_3 stands for c's argument; it is then unified with x and solved as the identity.
  EXPECT_EQ(shown_res(out, "u_3"), "(resolved as  [ x ] x of type  { x : nat } nat)");
  EXPECT_EQ(shown_res(out, u), "(resolved as  [ x ] c ⋅ (x) of type  { x : nat } nat)");
  EXPECT_FALSE(has_equations(out));
}

TEST_F(Unif, FlexRigidCases) {
  const Ctx base =
      bind(bind(Ctx(), "x", nat), "y", nat).push(CtxEntry::free(Sym::intern("A"), nat));
  struct Case {
    const char* what;
    // The list serves twice in each case: as the parameters in the metavariable's type and as the
    // arguments it is applied to. A variable of the context that is not listed is therefore one
    // the solution may not mention.
    std::vector<const char*> over;  // u's variables; u is applied to them in order
    Tm right;
    std::string expected;  // u's resolution, or the innermost message
  };
  // The text u_2 is written out before any metavariable exists. It is right only because each
  // round resets the counter and then draws its metavariable first.
  const Tm ux = app(G("u_2"), {var("x")});
  // What the right head is decides the branch. A bound variable must be among the pattern
  // variables, so y fails when only x is given, while the free variable A is accepted without
  // being listed. A definition is kept folded in the solution, and for that its own arguments must
  // form a pattern drawn from the listed variables: cx x is solved over {x} but refused over the
  // empty list.
  std::vector<Case> cases = {
      {"bound variable in the pattern",
       {"x"},
       var("x"),
       "(resolved as  [ x ] x of type  { x : nat } nat)"},
      {"bound variable outside the pattern",
       {"x"},
       var("y"),
       "unif125: The bound variable does not occur in pattern"},
      {"implicit free variable", {}, var("A"), "(resolved as A of type nat)"},
      {"constant with an implicit parameter", {}, app("q", {var("z")}), "unif124 : ni"},
      {"a metavariable's text as a name",
       {},
       var("u_2"),
       "unif126: should not be the case, check lookup_id implementation"},
      {"definition, folded",
       {"x"},
       app("cx", {var("x")}),
       "(resolved as  [ x ] cx ⋅ (x) of type  { x : nat } nat)"},
      {"definition over a variable not in the pattern",
       {},
       app("cx", {var("x")}),
       "unif126: the case of truncating recursion constants (flexible-circular case)"},
      {"definition over a complex argument",
       {"x"},
       app("cx", {app("c", {var("x")})}),
       "spine is not in the pattern fragment (unif51), because some terms are unification "
       "variables or complex"},
      {"occurs check", {"x"}, app("c", {ux}), "unif100: occurs check failure"},
      // No occurs check against a definition: its arguments must be a pattern instead.
      {"definition over the metavariable",
       {"x"},
       app("cx", {ux}),
       "spine is not in the pattern fragment (unif51), because some terms are unification "
       "variables or complex"},
      {"placeholder head", {}, mk_var(Id::placeholder()), "should not contain placeholder"},
  };
  for (const auto& c : cases) {
    reset_uid_counter();
    reset_last_shown_ctx();
    auto [ctx, u] = with_meta(base, c.over);
    std::vector<Tm> args;
    for (const char* v : c.over) args.push_back(var(v));
    std::string got;
    try {
      got = shown_res(unify_tm(ctx, app(G(u), args), c.right, nat, {}, sig), u);
    } catch (const Failure& f) {
      // Keeps the first line, the innermost message, and drops the lines about the enclosing
      // calls. If there is no line break, find returns npos and substr keeps the whole text.
      got = f.message().substr(0, f.message().find('\n'));
    }
    EXPECT_EQ(got, c.expected) << c.what;
  }
}

// ---------------------------------------------------------------------------------------------
// Term unification: rigid heads and definitions.

TEST_F(Unif, RigidRigid) {
  const Ctx ctx = bind(bind(Ctx(), "x", nat), "y", nat);
  const Tp str = fam("str");
  struct Case {
    const char* what;
    Tm left, right;
    Tp type;
    std::string expected;  // "" for success, else the innermost message
  };
  // Recursive definitions end through the assumptions. f1 x = g1 x unfolds to cons x (g1 x) = cons
  // x (f1 x); g1 x = f1 x has its heads the other way round, so it unfolds once more and then
  // meets f1 x = g1 x again. fl x = fl y succeeds because x and y never surface as an equation of
  // their own, while cx x = cx y comes down to x = y and fails.
  std::vector<Case> cases = {
      {"same constant", app("c", {var("x")}), app("c", {var("x")}), nat, ""},
      {"distinct constants", var("a"), var("b"), nat, "unif failure: distinct head tm"},
      {"mutually recursive definitions", app("f1", {var("x")}), app("g1", {var("x")}), str, ""},
      {"mutually recursive, renamed", app("f1", {var("x")}), app("g1", {var("y")}), str,
       "unif failure: distinct head tm"},
      {"definition back at itself", app("fl", {var("x")}), app("fl", {var("y")}), nat, ""},
      {"definition surfacing its variables", app("cx", {var("x")}), app("cx", {var("y")}), nat,
       "unif failure: distinct head tm"},
      {"definition unfolded on the left", app("cx", {var("x")}), app("c", {var("x")}), nat, ""},
      {"definition unfolded on the right", app("c", {var("x")}), app("cx", {var("x")}), nat, ""},
      {"definitions over complex arguments", app("fl", {app("c", {var("x")})}),
       app("fl", {var("x")}), nat, "spine is not weak (not plain)"},
      {"two head-spines at a Pi type", var("c"), var("c"), arrow(nat, nat),
       "Cannot unify a lambda with a non-lambda term"},
      {"two lambdas not at a Pi type", lam("x", var("x")), lam("x", var("x")), nat,
       "Cannot unify a lambda with a non-lambda term"},
      {"lambda against a constant at a family type", lam("x", var("x")), var("a"), nat,
       "Cannot unify a lambda with a non-lambda term"},
      {"head-spine against a lambda at a family type", var("a"), lam("x", var("x")), nat,
       "Cannot unify a lambda with a non-lambda term"},
      {"head-spine against a lambda at a Pi type", var("c"), lam("w", app("c", {var("w")})),
       arrow(nat, nat), ""},
      {"lambda against a head-spine at a Pi type", lam("w", app("c", {var("w")})), var("c"),
       arrow(nat, nat), ""},
      {"lambda against another head at a Pi type", lam("w", app("c", {var("w")})), var("cx"),
       arrow(nat, nat), ""},
      {"unknown head", var("nowhere"), var("a"), nat, "tcc85: lookup not found"},
  };
  for (const auto& c : cases) {
    reset_uid_counter();
    reset_last_shown_ctx();
    std::string got;
    try {
      Ctx out = unify_tm(ctx, c.left, c.right, c.type, {}, sig);
      // A result without an exception is not enough: equations still in the context would mean
      // that the terms were accepted without being compared to the end.
      EXPECT_FALSE(has_equations(out)) << c.what;
    } catch (const Failure& f) {
      got = f.message().substr(0, f.message().find('\n'));
    }
    EXPECT_EQ(got, c.expected) << c.what;
  }
  // The right head is looked up first.
  const std::string right_first = "tcc85: lookup not found\n when looking up elsewhere ";
  EXPECT_EQ(failure_of([&] {
              unify_tm(ctx, var("nowhere"), var("elsewhere"), nat, {}, sig);
            }).substr(0, right_first.size()),
            right_first);
}

TEST_F(Unif, SpineFailureOrderAndContextLines) {
  // The last argument pair is solved first, each inside the solving of the one after it, so
  // a failure on the first argument carries the lines of the later ones before the spine lines.
  const Ctx ctx = bind(Ctx(), "x", nat);
  Tm left = app("k", {var("a"), var("c1"), var("c2")});
  Tm right = app("k", {var("b"), var("c1"), var("c2")});
  // A context prints as its difference from the one printed before. An empty pair of braces
  // therefore means the same context as on the previous line, not an empty context.
  auto shown = [](const std::string& items) {
    return " \tin context {" + items + "} (additions only)";
  };
  auto terms = [&](const std::string& m, const std::string& n, const std::string& ctx_items) {
    return "\n when attempting to unify (terms) " + m + " and " + n + " at index nat" +
           shown(ctx_items);
  };
  auto spines = [&](const std::string& s1, const std::string& s2, const std::string& t,
                    const std::string& ctx_items) {
    return "\n when attempting to unify (spines) " + s1 + " and " + s2 + " at index " + t +
           shown(ctx_items);
  };
  // Read from the inside out. The first line printed shows x alone, as the three equations have
  // been taken from the queue or were not there; each spine line that follows shows its own
  // equation back in the context, because that call began before the equation was removed. The
  // last three spine lines then drop c2, c1 and a = b one at a time, back to the context in which
  // the outermost call started.
  const std::string expected =
      "unif failure: distinct head tm" + terms("a", "b", "+ [r]x : nat") +
      spines("()", "()", "nat", "+ [=tm]a = b : nat[]") + terms("c1", "c1", "") +
      spines("()", "()", "nat", "+ [=tm]c1 = c1 : nat[]") + terms("c2", "c2", "") +
      spines("()", "()", "nat", "+ [=tm]c2 = c2 : nat[]") +
      spines("(c2)", "(c2)", " { _ : nat } nat", "- [=tm]c2 = c2 : nat[]") +
      spines("(c1, c2)", "(c1, c2)", " { _ : nat }  { _ : nat } nat", "- [=tm]c1 = c1 : nat[]") +
      spines("(a, c1, c2)", "(b, c1, c2)", " { _ : nat }  { _ : nat }  { _ : nat } nat",
             "- [=tm]a = b : nat[]") +
      terms("k ⋅ (a, c1, c2)", "k ⋅ (b, c1, c2)", "");
  EXPECT_EQ(failure_of([&] { unify_tm(ctx, left, right, nat, {}, sig); }), expected);
}

TEST_F(Unif, SpineShapes) {
  const Tp t3 = arrow(nat, arrow(nat, arrow(nat, nat)));
  auto first_line = [](const std::function<void()>& f) {
    const std::string m = failure_of(f);
    return m.substr(0, m.find('\n'));
  };
  // Unequal lengths fail where the shorter spine runs out: both common pairs are queued, none
  // is solved (no "(terms)" line).
  EXPECT_EQ(failure_of([&] {
              unify_spine(Ctx(), Spine({var("a"), var("b")}), Spine({var("a"), var("b"), var("z")}),
                          t3, {}, sig);
            }),
            "unify: spine unequal length"
            "\n when attempting to unify (spines) () and (z) at index  { _ : nat } nat \tin "
            "context {+ [=tm]b = b : nat[]" +
                SEP +
                "+ [=tm]a = a : nat[]} (additions only)"
                "\n when attempting to unify (spines) (b) and (b, z) at index  { _ : nat }  { _ : "
                "nat } nat \tin context {- [=tm]b = b : nat[]} (additions only)"
                "\n when attempting to unify (spines) (a, b) and (a, b, z) at index  { _ : nat }  "
                "{ _ : nat }  { _ : nat } nat \tin context {- [=tm]a = a : nat[]} (additions "
                "only)");
  // The type has to be used up exactly by the arguments. An empty spine leaves Pis over and fails
  // on the index; one argument at nat finds no Pi to take it and fails as a type mismatch.
  EXPECT_EQ(
      first_line([&] { unify_spine(Ctx(), Spine(), Spine(), t3, {}, sig); }),
      "unify: spine index does not match at index  { _ : nat }  { _ : nat }  { _ : nat } nat");
  EXPECT_EQ(
      first_line([&] { unify_spine(Ctx(), Spine({var("a")}), Spine({var("a")}), nat, {}, sig); }),
      "unif151: type mismatch");

  // The rest of the type sees the left argument: x is compared at Fn a.
  const Ctx ctx = bind(Ctx(), "x", nat);
  // The second argument's type depends on the first, and the first arguments, a and b, differ. The
  // pair x, x is solved first, so its line is in the failure text, and the index there shows which
  // side was put for n: Fn ⋅ (a), the left one.
  const Tp dep = pi("n", nat, arrow(fam("Fn", {var("n")}), nat));
  const std::string m = failure_of([&] {
    unify_spine(ctx, Spine({var("a"), var("x")}), Spine({var("b"), var("x")}), dep, {}, sig);
  });
  EXPECT_EQ(m.substr(0, m.find('\n')), "unif failure: distinct head tm");
  EXPECT_NE(m.find("(terms) x and x at index Fn ⋅ (a) "), std::string::npos) << m;
}

TEST_F(Unif, LambdaAgainstMetavariableIsSwappedThenFails) {
  auto [ctx, u] = new_metavar_tm(Ctx(), nat);
  Tm l = lam("y", app("c", {var("y")}));
  // The two context lines show the order: the inner call has the metavariable on the left, the
  // outer one the lambda. The outer line has empty braces because swapping the sides did not touch
  // the context.
  EXPECT_EQ(
      failure_of([&] { unify_tm(ctx, l, mk_var(G(u)), nat, {}, sig); }),
      "Cannot unify a lambda with a non-lambda term"
      "\n when attempting to unify (terms) u_2 and  [ y ] c ⋅ (y) at index nat \tin context "
      "{+ [r]u_2 : nat" +
          SEP +
          "+ [U][tm]u_2 -> unresolved} (additions only)"
          "\n when attempting to unify (terms)  [ y ] c ⋅ (y) and u_2 at index nat \tin context "
          "{} (additions only)");
}

TEST_F(Unif, LambdasBindingPlaceholders) {
  // [_] z against [_] z: nothing is bound at a non-dependent Pi; at a dependent one a fresh
  // variable stands for the Pi's binder.
  const Tm kz = lam("_", var("z"));
  // arrow makes a Pi whose binder is a placeholder, so with placeholders in both lambdas too there
  // is no name to introduce, and the counter stays at 1.
  Ctx out = unify_tm(Ctx(), kz, kz, arrow(nat, nat), {}, sig);
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(uid_counter, 1u);

  // The binder n has a name, and that alone causes the draw, although n does not occur in the body
  // nat. The variable bound for it is gone from the context when the call returns.
  const Tp dep = pi("n", nat, nat);
  out = unify_tm(Ctx(), kz, kz, dep, {}, sig);
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(uid_counter, 2u);

  // The bodies are compared at the renamed body of the Pi, with the fresh variable bound.
  reset_uid_counter();
  auto [ctx, u] = new_metavar_tm(Ctx(), nat);
  // Now the body type mentions the binder, so the index of the inner comparison shows the
  // renaming: Fn ⋅ (z_3) inside, Fn ⋅ (n) outside. z_3 follows u_2, which was drawn just before.
  // The lambda on the right binds a placeholder, so its y is not bound anywhere and the lookup
  // fails.
  const Tp fam_dep = pi("n", nat, fam("Fn", {var("n")}));
  EXPECT_EQ(failure_of([&] {
              unify_tm(ctx, lam("_", mk_var(G(u))), lam("_", var("y")), fam_dep, {}, sig);
            }),
            "tcc85: lookup not found\n when looking up y in context  \tin context {+ [r]z_3 : nat" +
                SEP + "+ [r]u_2 : nat" + SEP +
                "+ [U][tm]u_2 -> unresolved} (additions only)"
                "\n when attempting to unify (terms) u_2 and y at index Fn ⋅ (z_3) \tin context "
                "{} (additions only)"
                "\n when attempting to unify (terms)  [ _ ] u_2 and  [ _ ] y at index  { n : nat } "
                "Fn ⋅ (n) \tin context {- [r]z_3 : nat} (additions only)");
}

TEST_F(Unif, UnguardedDefinitionEndsInResourceError) {
  // loop unfolds to itself forever. A smaller stack than the checker's keeps the test quick; the
  // guard ends it the same way.
  EXPECT_THROW(
      run_on_large_stack([] { unify_tm(Ctx(), var("loop"), var("z"), nat, {}, sig); }, 64 << 20),
      ResourceError);
}

TEST_F(Unif, WideWorkStaysShallowEndlessUnfoldingDoesNot) {
  // w12 shares w11 twice, and so on down to w0: compared with itself, w12 unfolds 2^13 times and
  // its equations pass through the queue one after the other, but never nest deeper than the
  // definitions. per unfolds forever, each unfolding leaving one equation behind in the queue:
  // the unfoldings nest, and the stack guard ends them.
  auto decl = [](const char* x, Tp a) { return Dec::decl(N(x), std::move(a), 0); };
  auto def = [](const Id& x, Tp a, Tm m) { return Dec::def(x, std::move(a), std::move(m), 0); };
  const Tp str = fam("str");
  Signature wide = {decl("nat", mk_type()),
                    decl("z", nat),
                    decl("a", nat),
                    decl("p", arrow(nat, arrow(nat, nat))),
                    decl("str", mk_type()),
                    decl("cons", arrow(nat, arrow(str, str))),
                    def(N("w0"), nat, var("z"))};
  // Each definition names the previous one twice, so the signature grows by one entry per step
  // while the full unfolding doubles. This gives a lot of work with little nesting, which is what
  // the small stack is meant to tell apart.
  for (int i = 1; i <= 12; ++i) {
    const Tm prev = mk_var(N(numbered("w", i - 1)));
    wide.push_back(def(N(numbered("w", i)), nat, app("p", {prev, prev})));
  }
  wide.push_back(def(N("per"), str, app("cons", {var("z"), app("cons", {var("a"), var("per")})})));
  const SigPair wide_sig{wide, {}};
  // 4 << 20 is 4194304, a sixteenth of the stack given to the endless unfolding of loop above.
  // Both checks in this test run with it, so that one of them passes and the other fails under the
  // same limit.
  constexpr std::size_t kSmallStack = std::size_t{4} << 20;
  // Starts with an entry in it, so the check for an empty result can succeed only if the
  // assignment inside the lambda took place.
  Ctx out = Ctx().push(CtxEntry::regular(N("x"), nat));
  run_on_large_stack([&] { out = unify_tm(Ctx(), var("w12"), var("w12"), nat, {}, wide_sig); },
                     kSmallStack);
  EXPECT_TRUE(out.empty());
  EXPECT_THROW(
      run_on_large_stack(
          [&] {
            // Only per is unfolded, on one side at a time. cons a per = per becomes cons a per =
            // cons z (cons a per); the last arguments come first, so per = cons a per is taken up
            // while a = z waits, and unfolding per again leads back to the start with another
            // equation waiting. The mismatch of a and z is never reached.
            unify_tm(Ctx(), app("cons", {var("a"), var("per")}), var("per"), str, {}, wide_sig);
          },
          kSmallStack),
      ResourceError);
}

TEST_F(Unif, LongSpine) {
  constexpr int kArgs = 10000;
  Tp t = nat;
  std::vector<Tm> args;
  // The type and the arguments grow together, so there is one nat parameter for each argument.
  // Alternating a and b is possible in this order because both have type nat.
  for (int i = 0; i < kArgs; ++i) {
    t = arrow(nat, t);
    args.push_back(var(i % 2 ? "a" : "b"));
  }
  Ctx out;
  // Each pair is solved inside the solving of the pair after it, so 10000 arguments nest 10000
  // deep. That is why the call runs on the large stack rather than on the test's own.
  run_on_large_stack([&] { out = unify_spine(Ctx(), Spine(args), Spine(args), t, {}, sig); });
  EXPECT_TRUE(out.empty());
}

TEST_F(Unif, FailuresDeepInTheDrainCarryEveryEnclosingLine) {
  // Each equation is solved inside the call that solved the one before, so a failure deep in the
  // queue carries, innermost first, the lines of every call that ended by draining before it:
  // unfoldings, the argument equations solved before it, the spine levels, the lambdas whose
  // bodies drained the queue with their variable bound. Each context line prints against the
  // one before it.
  auto [mctx, u] = new_metavar_tm(bind(Ctx(), "x", nat), nat);
  // u is u_2, drawn before the loop below resets the counter. Its entry lives in mctx, which the
  // last case alone uses, and the expected text of that case shows no other metavariable that
  // could share the number.
  const Tm um = mk_var(G(u));
  auto in_ctx = [](const std::string& items) {
    return " \tin context {" + items + "} (additions only)";
  };
  // T gives the line of a term comparison and S that of a spine comparison. The leading line break
  // belongs to the line, so the calls can be joined with + in the order in which the failure
  // collects them.
  auto T = [&](const char* m, const char* n, const char* a, const std::string& items) {
    return "\n when attempting to unify (terms) " + std::string(m) + " and " + n + " at index " +
           a + in_ctx(items);
  };
  auto S = [&](const char* s1, const char* s2, const char* t, const std::string& items) {
    return "\n when attempting to unify (spines) " + std::string(s1) + " and " + s2 + " at index " +
           t + in_ctx(items);
  };
  struct Case {
    const char* what;
    Ctx ctx;
    Tm left, right;
    Tp type;
    // In these texts the square brackets after an equation hold the assumptions it was queued
    // under, newest first. Unfolding definitions on both sides adds one: e1 = h1 found under e2 =
    // h2 queues its arguments with [e1 = h1, e2 = h2]. Unfolding on one side adds none, so e1
    // against p z a queues e0 = z with empty brackets. In the last case, solving u_2 with a turns
    // the waiting z = u_2 into z = a, which then fails.
    std::string expected;
  } cases[] = {
      {"two definitions unfolded twice, failing on the third equation", Ctx(), var("e2"), var("h2"),
       nat,
       "unif failure: distinct head tm" +
           T("z", "a", "nat", "+ [=tm]e0 = e0 : nat[e1 = h1, e2 = h2]") + T("e0", "h0", "nat", "") +
           S("()", "()", "nat", "+ [=tm]e0 = h0 : nat[e1 = h1, e2 = h2]") +
           S("(e0)", "(h0)", " { _ : nat } nat", "- [=tm]e0 = h0 : nat[e1 = h1, e2 = h2]") +
           S("(e0, e0)", "(e0, h0)", " { _ : nat }  { _ : nat } nat",
             "- [=tm]e0 = e0 : nat[e1 = h1, e2 = h2]") +
           T("p ⋅ (e0, e0)", "p ⋅ (e0, h0)", "nat", "") + T("e1", "h1", "nat", "") +
           S("()", "()", "nat", "+ [=tm]e1 = h1 : nat[e2 = h2]") + T("z", "z", "nat", "") +
           T("e0", "e0", "nat", "") +
           S("()", "()", "nat", "+ [=tm]e0 = e0 : nat[e1 = e1, e2 = h2]") + T("z", "z", "nat", "") +
           T("e0", "e0", "nat", "") + S("()", "()", "nat", "") +
           S("(e0)", "(e0)", " { _ : nat } nat", "") +
           S("(e0, e0)", "(e0, e0)", " { _ : nat }  { _ : nat } nat",
             "- [=tm]e0 = e0 : nat[e1 = e1, e2 = h2]") +
           T("p ⋅ (e0, e0)", "p ⋅ (e0, e0)", "nat", "") + T("e1", "e1", "nat", "") +
           S("()", "()", "nat", "+ [=tm]e1 = e1 : nat[e2 = h2]") +
           S("(e1)", "(e1)", " { _ : nat } nat", "- [=tm]e1 = e1 : nat[e2 = h2]") +
           S("(e1, e1)", "(h1, e1)", " { _ : nat }  { _ : nat } nat",
             "- [=tm]e1 = h1 : nat[e2 = h2]") +
           T("p ⋅ (e1, e1)", "p ⋅ (h1, e1)", "nat", "") + T("e2", "h2", "nat", "")},
      {"one definition unfolded, its arguments queued", Ctx(), var("e1"),
       app("p", {var("z"), var("a")}), nat,
       "unif failure: distinct head tm" + T("z", "a", "nat", "+ [=tm]e0 = z : nat[]") +
           T("e0", "a", "nat", "") + S("()", "()", "nat", "+ [=tm]e0 = a : nat[]") +
           S("(e0)", "(a)", " { _ : nat } nat", "- [=tm]e0 = a : nat[]") +
           S("(e0, e0)", "(z, a)", " { _ : nat }  { _ : nat } nat", "- [=tm]e0 = z : nat[]") +
           T("p ⋅ (e0, e0)", "p ⋅ (z, a)", "nat", "") + T("e1", "p ⋅ (z, a)", "nat", "")},
      {"argument equations pending behind an unfolding", Ctx(),
       app("k", {var("e1"), var("c1"), var("e0")}), app("k", {var("h1"), var("c1"), var("e0")}),
       nat,
       "unif failure: distinct head tm" + T("z", "a", "nat", "+ [=tm]e0 = e0 : nat[e1 = h1]") +
           T("e0", "h0", "nat", "") + S("()", "()", "nat", "+ [=tm]e0 = h0 : nat[e1 = h1]") +
           S("(e0)", "(h0)", " { _ : nat } nat", "- [=tm]e0 = h0 : nat[e1 = h1]") +
           S("(e0, e0)", "(e0, h0)", " { _ : nat }  { _ : nat } nat",
             "- [=tm]e0 = e0 : nat[e1 = h1]") +
           T("p ⋅ (e0, e0)", "p ⋅ (e0, h0)", "nat", "") + T("e1", "h1", "nat", "") +
           S("()", "()", "nat", "+ [=tm]e1 = h1 : nat[]") + T("c1", "c1", "nat", "") +
           S("()", "()", "nat", "+ [=tm]c1 = c1 : nat[]") + T("z", "z", "nat", "") +
           T("e0", "e0", "nat", "") + S("()", "()", "nat", "+ [=tm]e0 = e0 : nat[]") +
           S("(e0)", "(e0)", " { _ : nat } nat", "- [=tm]e0 = e0 : nat[]") +
           S("(c1, e0)", "(c1, e0)", " { _ : nat }  { _ : nat } nat", "- [=tm]c1 = c1 : nat[]") +
           S("(e1, c1, e0)", "(h1, c1, e0)", " { _ : nat }  { _ : nat }  { _ : nat } nat",
             "- [=tm]e1 = h1 : nat[]") +
           T("k ⋅ (e1, c1, e0)", "k ⋅ (h1, c1, e0)", "nat", "")},
      {"lambdas drain the queue with their variable bound", Ctx(),
       lam("x", app("p", {var("x"), var("e1")})), lam("y", app("p", {var("y"), var("h1")})),
       arrow(nat, nat),
       "unif failure: distinct head tm" +
           T("z", "a", "nat",
             "+ [=tm]e0 = e0 : nat[e1 = h1]" + SEP + "+ [=tm]z_2 = z_2 : nat[]" + SEP +
                 "+ [r]z_2 : nat") +
           T("e0", "h0", "nat", "") + S("()", "()", "nat", "+ [=tm]e0 = h0 : nat[e1 = h1]") +
           S("(e0)", "(h0)", " { _ : nat } nat", "- [=tm]e0 = h0 : nat[e1 = h1]") +
           S("(e0, e0)", "(e0, h0)", " { _ : nat }  { _ : nat } nat",
             "- [=tm]e0 = e0 : nat[e1 = h1]") +
           T("p ⋅ (e0, e0)", "p ⋅ (e0, h0)", "nat", "") + T("e1", "h1", "nat", "") +
           S("()", "()", "nat", "+ [=tm]e1 = h1 : nat[]") +
           S("(e1)", "(h1)", " { _ : nat } nat", "- [=tm]e1 = h1 : nat[]") +
           S("(z_2, e1)", "(z_2, h1)", " { _ : nat }  { _ : nat } nat",
             "- [=tm]z_2 = z_2 : nat[]") +
           T("p ⋅ (z_2, e1)", "p ⋅ (z_2, h1)", "nat", "") +
           T(" [ x ] p ⋅ (x, e1)", " [ y ] p ⋅ (y, h1)", " { _ : nat } nat", "- [r]z_2 : nat")},
      {"a solution reaches an equation still queued", mctx, app("p", {var("z"), var("a")}),
       app("p", {um, um}), nat,
       "unif failure: distinct head tm" +
           T("z", "a", "nat",
             "+ [r]u_2 : nat" + SEP + "+ [U][tm]u_2 -> (resolved as a of type nat)" + SEP +
                 "+ [r]x : nat") +
           S("()", "()", "nat", "+ [=tm]z = a : nat[]") + T("a", "a", "nat", "") +
           T("u_2", "a", "nat",
             "- [=tm]z = a : nat[]" + SEP + "- [U][tm]u_2 -> (resolved as a of type nat)" + SEP +
                 "+ [=tm]z = u_2 : nat[]" + SEP + "+ [U][tm]u_2 -> unresolved") +
           T("a", "u_2", "nat", "") + S("()", "()", "nat", "+ [=tm]a = u_2 : nat[]") +
           S("(a)", "(u_2)", " { _ : nat } nat", "- [=tm]a = u_2 : nat[]") +
           S("(z, a)", "(u_2, u_2)", " { _ : nat }  { _ : nat } nat", "- [=tm]z = u_2 : nat[]") +
           T("p ⋅ (z, a)", "p ⋅ (u_2, u_2)", "nat", "")},
  };
  for (auto& c : cases) {
    // Both resets are needed per case: the lambda case expects z_2 as its bound variable, and the
    // first context line of each case lists its entries as additions to an empty context.
    reset_uid_counter();
    reset_last_shown_ctx();
    const std::string got = failure_of([&] { unify_tm(c.ctx, c.left, c.right, c.type, {}, sig); });
    EXPECT_EQ(got, c.expected) << c.what;
  }
}

// ---------------------------------------------------------------------------------------------
// Type unification.

TEST_F(Unif, TypeShapes) {
  const Ctx ctx = bind(Ctx(), "x", nat);
  const Tp fx = fam("Fn", {var("x")});
  struct Case {
    const char* what;
    Tp left, right;
    std::string expected;  // "" for success, else the innermost message
  };
  // The rows also fix the order of the checks. Two different heads fail before either is looked
  // up, so the missing Nowhere goes unnoticed against G, but against itself it is reported as not
  // found. For two Pis the domains are unified and then the bodies under a common binder, so G x
  // against G cF fails on the terms x and cF.
  std::vector<Case> cases = {
      {"type against type", mk_type(), mk_type(), "no unification between a pi and an atomic type"},
      {"family against cotype", F, mk_cotype(), "no unification between a pi and an atomic type"},
      {"family against Pi", F, arrow(F, F), "no unification between a pi and an atomic type"},
      {"Pi against family", arrow(F, F), F, "no unification between a pi and an atomic type"},
      {"Pi against type", arrow(F, F), mk_type(), "no unification between a pi and an atomic type"},
      {"same family", F, F, ""},
      {"same family applied", fx, fx, ""},
      {"distinct families, before any lookup", fam("Nowhere", {var("a")}), fam("G", {var("a")}),
       "unif failure: distinct head tp"},
      {"family with an implicit parameter", fam("Hf", {var("z"), var("a")}),
       fam("Hf", {var("z"), var("b")}), "unif169: not implemented "},
      {"unknown family", fam("Nowhere"), fam("Nowhere"), "unif170: lookup not found"},
      {"placeholder head", fam(Id::placeholder()), F, "should not contain placeholder"},
      {"placeholder on the right", F, fam(Id::placeholder()), "should not contain placeholder"},
      {"family missing its arguments", fam("Fn"), fam("Fn"),
       "unify: spine index does not match at index  { _ : nat } type"},
      {"Pi against Pi", pi("x", F, fam("G", {var("x")})), pi("y", F, fam("G", {var("y")})), ""},
      {"Pi against Pi, bodies differ", pi("x", F, fam("G", {var("x")})),
       pi("y", F, fam("G", {var("cF")})), "unif failure: distinct head tm"},
  };
  for (const auto& c : cases) {
    reset_uid_counter();
    reset_last_shown_ctx();
    std::string got;
    try {
      Ctx out = unify_tp(ctx, c.left, c.right, sig);
      EXPECT_FALSE(has_equations(out)) << c.what;
    } catch (const Failure& f) {
      got = f.message().substr(0, f.message().find('\n'));
    }
    EXPECT_EQ(got, c.expected) << c.what;
  }
}

TEST_F(Unif, TypeFlexRigid) {
  auto [c0, X] = new_metavar_tp(bind(Ctx(), "x", nat));
  const Tp Xx = fam(G(X), {var("x")});
  Ctx out = unify_tp(c0, Xx, fam("Fn", {var("x")}), sig);
  // One term metavariable u_3 over x for Fn's argument, then solved as x.
  EXPECT_EQ(shown_res(out, X), "(resolved as  { x : nat } Fn ⋅ (x))");
  // The imitation works for a family as it does for a constant: X becomes {x : nat} Fn (u_3 x) and
  // u_3 x = x is solved next, by the identity.
  EXPECT_EQ(shown_res(out, "u_3"), "(resolved as  [ x ] x of type  { x : nat } nat)");

  // The occurs check comes before the pattern test.
  EXPECT_EQ(failure_of([&] {
              // This input breaks both rules at once: the left argument c x is not a variable, and
              // X occurs on the right. The message shows which test ran first. 29 is the length of
              // the expected message, which cuts off the lines about the enclosing calls.
              unify_tp(c0, fam(G(X), {app("c", {var("x")})}), fam("Fn", {app(G(X), {var("x")})}),
                       sig);
            }).substr(0, 29),
            "unif100: occurs check failure");
}

TEST_F(Unif, TypeFlexFlex) {
  const Ctx base = bind(bind(Ctx(), "x", nat), "y", nat);
  auto [c1, X] = new_metavar_tp(base);
  auto [ctx, Y] = new_metavar_tp(c1);
  // X is u_2, applied to x and y, and Y is u_3, applied to y. They share y, so both are solved
  // through a new u_4 over y, in the same way as for terms.
  Ctx out = unify_tp(ctx, fam(G(X), {var("x"), var("y")}), fam(G(Y), {var("y")}), sig);
  EXPECT_EQ(shown_res(out, X), "(resolved as  { x : nat }  { y : nat } u_4 ⋅ (y))");
  EXPECT_EQ(shown_res(out, Y), "(resolved as  { y : nat } u_4 ⋅ (y))");

  reset_uid_counter();
  auto [c2, Z] = new_metavar_tp(base);
  out = unify_tp(c2, fam(G(Z), {var("x")}), fam(G(Z), {var("x")}), sig);
  EXPECT_EQ(shown_res(out, Z), "(resolved as  { x : nat } u_3 ⋅ (x))");
}

TEST_F(Unif, MetavariableAgainstPi) {
  // X becomes {z_3 : u_4} u_5 z_3; u_4 is solved as F; u_5, under the fresh common binder z_6
  // bound to F, as G applied to it.
  auto [ctx, X] = new_metavar_tp(Ctx());
  const Tp target = pi("y", F, fam("G", {var("y")}));
  // The numbers follow the order of the draws: X is u_2, then the refinement takes z_3, u_4 and
  // u_5, and the comparison of the bodies takes z_6. That is why the solution of u_5 shows z_6
  // while the one of X, where u_5 is applied to its own binder, shows z_3.
  Ctx out = unify_tp(ctx, fam(G(X)), target, sig);
  EXPECT_EQ(shown_res(out, X), "(resolved as  { z_3 : F } G ⋅ (z_3))");
  EXPECT_EQ(shown_res(out, "u_4"), "(resolved as F)");
  EXPECT_EQ(shown_res(out, "u_5"), "(resolved as  { z_6 : F } G ⋅ (z_6))");

  // Swapped, the same solutions.
  reset_uid_counter();
  auto [ctx2, X2] = new_metavar_tp(Ctx());
  Ctx out2 = unify_tp(ctx2, target, fam(G(X2)), sig);
  EXPECT_EQ(shown_res(out2, X2), "(resolved as  { z_3 : F } G ⋅ (z_3))");
}

TEST_F(Unif, MetavariableAgainstPiMentioningIt) {
  // With the bodies brought up to date, this would refine X without end; it fails at once.
  auto [ctx, X] = new_metavar_tp(Ctx());
  const Tp cyclic = pi("y", F, fam(G(X)));
  const std::string line =
      "\n when attempting to unify types u_2 and  { y : F } u_2 \tin context {+ [U][tp]u_2 -> "
      "unresolved} (additions only)";
  EXPECT_EQ(failure_of([&] { unify_tp(ctx, fam(G(X)), cyclic, sig); }),
            "unif100: occurs check failure" + line);
  // X itself took u_2, so a counter of 2 means that the failure came before any name or
  // metavariable for a new Pi was made.
  EXPECT_EQ(uid_counter, 2u);  // nothing drawn for the refinement
  // The second text again expects the unresolved X as an addition, so the last printed context
  // must be forgotten. The counter needs no reset, as the first attempt drew nothing.
  reset_last_shown_ctx();
  EXPECT_EQ(failure_of([&] { unify_tp(ctx, cyclic, fam(G(X)), sig); }),
            "unif100: occurs check failure" + line +
                "\n when attempting to unify types  { y : F } u_2 and u_2 \tin context {} "
                "(additions only)");
}

TEST_F(Unif, PiBodiesSeeTheDomainsSolutions) {
  // {x : X} X against {y : F} F: the domains solve X; the bodies then meet F, not X again.
  auto [ctx, X] = new_metavar_tp(Ctx());
  // The order of the two halves matters: the domains give X = F, and the body X has to be brought
  // up to date with that before it is compared. Otherwise X, already resolved, would be met as an
  // unsolved metavariable.
  Ctx out = unify_tp(ctx, pi("x", fam(G(X)), fam(G(X))), pi("y", F, F), sig);
  EXPECT_EQ(shown_res(out, X), "(resolved as F)");
  EXPECT_FALSE(has_equations(out));
}

// ---------------------------------------------------------------------------------------------
// The queue.

TEST_F(Unif, QueueTakesTheNewestEquationAndKeepsTheOrder) {
  const CtxEntry x = CtxEntry::regular(N("x"), nat), y = CtxEntry::regular(N("y"), nat),
                 w = CtxEntry::regular(N("w"), nat);
  const Ctx ctx = Ctx().push(y).push(CtxEntry::eq_tp(F, F)).push(x);
  // The first argument holds entries already passed over, which are newer than the context. Going
  // from the newest entry, the search passes x, takes out F = F, solves it, and puts the passed
  // entries back on top, so the result reads w, x, y with the equation gone and the order kept.
  Ctx out = find_and_process_first_unif_eq({w}, ctx, sig);
  std::vector<CtxEntry> got;
  for (const CtxEntry* e : out.entries()) got.push_back(*e);
  EXPECT_EQ(got, (std::vector<CtxEntry>{w, x, y}));

  // Without an equation the context comes back as it was.
  const Ctx plain = Ctx().push(y).push(x);
  // same_list asks for the very same cells, not for equal contents: a context without equations
  // must not be rebuilt.
  EXPECT_TRUE(process_unifications(plain, sig).same_list(plain));

  // The newest equation first: the older one fails inside the solving of the newer.
  const Ctx two = add_unification_equations_tp(Ctx(), {{F, F}, {mk_type(), mk_type()}});
  // The text shows that the first pair of the list counts as the newest: F = F is taken first, and
  // the failing type = type is solved inside it. The spine line in between shows type = type still
  // waiting, because the empty argument lists of F were compared before the queue went on.
  EXPECT_EQ(failure_of([&] { process_unifications(two, sig); }),
            "no unification between a pi and an atomic type"
            "\n when attempting to unify types type and type \tin context {} (additions only)"
            "\n when attempting to unify (spines) () and () at index type \tin context "
            "{+ [=tp]type = type} (additions only)"
            "\n when attempting to unify types F and F \tin context {} (additions only)");
}

TEST_F(Unif, RequestUnifyTp) {
  // Equal types without metavariables: nothing changes.
  const Ctx base = bind(Ctx(), "x", nat);
  auto [out, t] = request_unify_tp(base, F, F, sig);
  // Stronger than comparing contents: neither the context nor the type may be copied when there is
  // nothing to solve.
  EXPECT_TRUE(out.same_list(base));
  EXPECT_TRUE(t.same_node(F));

  // A type metavariable: the first type comes back with its solution.
  auto [c1, X] = new_metavar_tp(base);
  auto [out1, t1] = request_unify_tp(c1, fam(G(X)), F, sig);
  EXPECT_EQ(ds_tp(t1), "F");

  // Types computed before X was solved: brought up to date before they are queued, so X is not
  // solved a second time.
  auto [out2, t2] = request_unify_tp(out1, fam(G(X)), F, sig);
  // The request still names X, but out1 already holds X = F. Once that is put in, the question is
  // F against F, and the type returned is the instantiated one.
  EXPECT_EQ(ds_tp(t2), "F");

  // The same for a term metavariable inside a type.
  reset_uid_counter();
  auto [c4, u] = new_metavar_tm(base, F);
  auto [out4, t4] = request_unify_tp(c4, fam("G", {mk_var(G(u))}), fam("G", {var("cF")}), sig);
  EXPECT_EQ(shown_res(out4, u), "(resolved as cF of type F)");
  auto [out5, t5] = request_unify_tp(out4, fam("G", {mk_var(G(u))}), fam("G", {var("cF")}), sig);
  EXPECT_EQ(ds_tp(t5), "G ⋅ (cF)");
  // The one draw since the reset is u_2 itself, so neither request made a new metavariable. In the
  // second, u_2 was replaced by cF before the comparison.
  EXPECT_EQ(uid_counter, 2u);
}

// A request answers as queueing the equation, draining the queue and instantiating the first
// type do, also where it is answered without the queue (one family without arguments on both
// sides): the same context, the same type, or the same failure.
TEST_F(Unif, RequestUnifyTpAnswersAsTheQueue) {
  const Ctx base = bind(Ctx(), "x", nat);
  // The waiting equation sets two distinct families against each other and cannot be solved. A
  // request for F against F in this context must therefore fail like the queue does; an answer
  // that looked at the two types alone would pass over it.
  const Ctx queued = base.push(CtxEntry::eq_tp(F, nat));
  struct Case {
    const char* what;
    Ctx ctx;
    Tp a, b;
  };
  // The heads cover what a family name without arguments may turn out to be: a family of the right
  // kind, one that still needs an argument, a constant, a bound variable, a definition, or a name
  // that is not found. The quick answer is right only for the first of these, so the others have
  // to give the failure the queue gives.
  const std::vector<Case> cases = {
      {"a family", base, F, F},
      {"another", base, nat, nat},
      {"distinct families", base, F, nat},
      {"a family whose kind takes an argument", base, fam("Fn"), fam("Fn")},
      {"a constant with an implicit parameter as the head", base, fam("q"), fam("q")},
      {"a bound variable as the head", base, fam("x"), fam("x")},
      {"a definition as the head", base, fam("e0"), fam("e0")},
      {"an unknown head", base, fam("nope"), fam("nope")},
      {"an equation queued before", queued, F, F},
      {"arguments", base, fam("Fn", {var("z")}), fam("Fn", {var("z")})},
  };
  // Contexts print as their difference against the one printed last: each outcome prints
  // against the empty one.
  auto outcome = [&](auto run) -> std::string {
    // The reset has to be made for each outcome. Otherwise the second run of a case would print
    // its context as a difference from the first run's, and the two strings would differ although
    // the results are the same.
    reset_last_shown_ctx();
    try {
      auto [out, t] = run();
      return ds_tp(t) + ds_ctx_line(out);
    } catch (const Failure& f) {
      return "FAILED: " + f.message();
    }
  };
  for (const Case& c : cases) {
    const std::string direct = outcome([&] { return request_unify_tp(c.ctx, c.a, c.b, sig); });
    // The long way round: queue the equation, drain the queue, then put the solutions into the
    // first type. Messages are compared whole, including the context lines, so the direct way must
    // also fail at the same point and with the same enclosing lines.
    const std::string queue = outcome([&] {
      const Ctx drained =
          process_unifications(add_unification_equations_tp(c.ctx, {{c.a, c.b}}), sig);
      return std::pair<Ctx, Tp>{drained, instantiate_metavar_tp(drained, c.a)};
    });
    EXPECT_EQ(direct, queue) << c.what;
  }
  // The direct answer hands the very context back.
  EXPECT_TRUE(request_unify_tp(base, F, F, sig).first.same_list(base));
}

}  // namespace
}  // namespace sigcheck
