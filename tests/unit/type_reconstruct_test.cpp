/*
 * Runs small hand-built signatures through typecheckSig and compares the exact text of the printed
 * result or of the failure message. Successful runs go through checked or last_line and failing
 * ones through sig_failure, often cut down by first_line. The last tests call single judgements
 * directly on a hand-made SigPair. Expected texts contain generated names such as u_2 and z_7, so
 * each run must start with fresh_run, or its numbers would depend on the cases that ran before it.
 * A change in the order in which the checker draws names therefore shows up here as changed text,
 * even where the types still agree.
 */
#include "type_reconstruct.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "failure.h"
#include "stack.h"
#include "support.h"
#include "typing_context.h"
#include "uid.h"

namespace sigcheck {
namespace {

using namespace test;

// ----- Building signatures as the elaborator would -----
// An omitted type is a family application of the placeholder, an omitted term a head-spine of
// it (hole); "_" as a binder or declaration name is the placeholder. ap and arr are app and
// arrow, short for these tables.

Tm ap(std::string_view h, std::vector<Tm> args) { return app(h, std::move(args)); }
Tp ty() { return mk_type(); }
Tp cty() { return mk_cotype(); }
// Prints as _ while it is only written down and as a metavariable once checking has replaced it:
// the unconstrained binder case below shows both, { x : _ } and u_2.
Tp any() { return mk_family_app(Id::placeholder()); }
Tp arr(Tp a, Tp b) { return arrow(std::move(a), std::move(b)); }
// Passes no implicit-parameter count, because these declarations are input still to be checked.
// CheckKindOrType skips that check and has to give the count as a third argument.
Dec decl(const char* x, Tp a) { return Dec::decl(binder_id(x), std::move(a)); }
Dec def(const char* x, Tp a, Tm m) { return Dec::def(binder_id(x), std::move(a), std::move(m)); }

// Only a reference by name: a signature must declare nat before the checker looks it up. The cases
// that leave the declaration out expect an error that comes earlier than that lookup.
const Tp nat = fam("nat");

// Each case runs as a fresh run would: counter and printing baseline at their start values.
void fresh_run() {
  // Generated names carry numbers from this counter, so without the reset u_2 in an expected text
  // would be some later number in every case but the first.
  reset_uid_counter();
  // Messages print a context as its additions to the last one shown. In the unconstrained binder
  // case the first context line shows u_2 and the next, with nothing new, shows {}. A baseline
  // left by an earlier case would change such lines.
  reset_last_shown_ctx();
}

// Gives one line per declaration, joined by ".\n" with no period after the last. A Failure is not
// caught here, so it ends the calling test as an unexpected exception.
std::string checked(const Signature& sig) {
  fresh_run();
  return ds_decl(typecheckSig(sig));
}

// Works because each declaration prints on a single line, so what follows the last newline is the
// last declaration. The earlier declarations are still checked, and a failure in one of them still
// surfaces.
std::string last_line(const Signature& sig) {
  std::string all = checked(sig);
  auto at = all.rfind('\n');
  // A signature of one declaration prints without a newline, so the whole text is its last line.
  return at == std::string::npos ? all : all.substr(at + 1);
}

// Returns "(no failure)" when the signature checks, so a case that wrongly passes appears as a
// text mismatch next to its expected message.
std::string sig_failure(const Signature& sig) {
  fresh_run();
  return failure_of([&] { typecheckSig(sig); });
}

// A failure message starts with its reason, followed by "\n when ..." lines, so this isolates the
// reason. Without a newline, find gives npos and substr returns the whole string.
std::string first_line(const std::string& s) { return s.substr(0, s.find('\n')); }

// Ends a judgement's line when its context adds nothing to the one shown before. It is a plain
// pointer, so the tables wrap it in std::string wherever it would otherwise be added to a literal,
// as two pointers cannot be added.
const char* const kEmpty = " \tin context {} (additions only)";

// ---------------------------------------------------------------------------------------------
// Whole signatures that check.

TEST(TypecheckSig, VectorsAndStreamsLineByLine) {
  // N in vcons is never declared, so it becomes an implicit parameter. The body of zeros names
  // zeros itself, which is accepted here under scons, a constructor of a cotype.
  Signature sig = {
      decl("nat", ty()),
      decl("z", nat),
      decl("s", arr(nat, nat)),
      decl("vec", arr(nat, ty())),
      decl("vnil", fam("vec", {v("z")})),
      decl("vcons", arr(nat, arr(fam("vec", {v("N")}), fam("vec", {ap("s", {v("N")})})))),
      def("single", fam("vec", {ap("s", {v("z")})}), ap("vcons", {v("z"), v("vnil")})),
      decl("stream", cty()),
      decl("scons", arr(nat, arr(fam("stream"), fam("stream")))),
      def("zeros", fam("stream"), ap("scons", {v("z"), v("zeros")})),
  };
  // The number in brackets counts implicit parameters, which come first among the binders. The
  // written vcons ⋅ (z, vnil) becomes vcons ⋅ (z, z, vnil): the inserted first z is N, which both
  // the type of vnil, vec ⋅ (z), and the declared type vec ⋅ (s ⋅ (z)) fix.
  EXPECT_EQ(checked(sig),
            "nat (0) : type.\n"
            "z (0) : nat.\n"
            "s (0) :  { _ : nat } nat.\n"
            "vec (0) :  { _ : nat } type.\n"
            "vnil (0) : vec ⋅ (z).\n"
            "vcons (1) :  { N : nat }  { _ : nat }  { _ : vec ⋅ (N) } vec ⋅ (s ⋅ (N)).\n"
            "single (0) : vec ⋅ (s ⋅ (z)) = vcons ⋅ (z, z, vnil).\n"
            "stream (0) : cotype.\n"
            "scons (0) :  { _ : nat }  { _ : stream } stream.\n"
            "zeros (0) : stream = scons ⋅ (z, zeros)");
}

// Holds a complete signature although only its last declaration is compared; the ones before it
// supply the names that the last one uses.
struct LastLineCase {
  const char* what;
  Signature sig;
  std::string expected;
};

// In the expected texts z_n is a generated bound name and u_n a metavariable. A lambda checked
// against a Pi type shows how binders are joined: [ y ] y at { n : nat } nat gets the fresh name
// z_2, [ n ] n keeps n because both agree, and at an anonymous binder the lambda's y stays.
TEST(TypecheckSig, LastLines) {
  const Signature nat_P = {decl("nat", ty()), decl("P", arr(nat, ty()))};
  // Takes the base by value, so each case extends its own copy and nat_P stays as it is.
  auto with = [](Signature base, std::vector<Dec> more) {
    base.insert(base.end(), more.begin(), more.end());
    return base;
  };
  // The hole cases pin the order of a lifted parameter's arguments: variables in scope that the
  // hole's spine leaves out come first, then the spine as written. With x and y in scope, a hole
  // applied to y becomes u_2 ⋅ (x, y), one applied to x becomes u_2 ⋅ (y, x), and the Pi type of
  // u_2 lists its binders in the same order. A bare hole takes the variables in scope order, x
  // then y.
  std::vector<LastLineCase> cases = {
      {"untyped binder solved by its use",
       with(nat_P, {decl("c", pi("x", any(), fam("P", {v("x")})))}),
       "c (0) :  { x : nat } P ⋅ (x)"},
      {"constant argument eta-expanded against a Pi domain",
       {decl("nat", ty()), decl("s", arr(nat, nat)), decl("Q", arr(arr(nat, nat), ty())),
        decl("c", fam("Q", {v("s")}))},
       "c (0) : Q ⋅ ( [ z_2 ] s ⋅ (z_2))"},
      {"free variable whose type becomes a Pi type",
       with(nat_P, {decl("c", pi("x", nat, fam("P", {ap("F", {v("x")})})))}),
       "c (1) :  { F :  { z_3 : nat } nat }  { x : nat } P ⋅ (F ⋅ (x))"},
      {"unsolved hole becomes an implicit parameter",
       with(nat_P, {decl("c", pi("x", nat, arr(fam("P", {hole()}), fam("P", {v("x")}))))}),
       "c (1) :  { u_2 :  { x : nat } nat }  { x : nat }  { _ : P ⋅ (u_2 ⋅ (x)) } P ⋅ (x)"},
      {"free variable listed once",
       {decl("nat", ty()), decl("s", arr(nat, nat)), decl("vec", arr(nat, ty())),
        decl("c", arr(fam("vec", {v("N")}), fam("vec", {ap("s", {v("N")})})))},
       "c (1) :  { N : nat }  { _ : vec ⋅ (N) } vec ⋅ (s ⋅ (N))"},
      {"lambda walked again by the abstraction gets a second fresh binder",
       {decl("nat", ty()), decl("s", arr(nat, nat)), decl("Q", arr(pi("n", nat, nat), ty())),
        decl("c", fam("Q", {lam("y", ap("s", {v("y")}))}))},
       "c (0) : Q ⋅ ( [ z_3 ] s ⋅ (z_3))"},
      {"binders with different names",
       {decl("nat", ty()), def("f", pi("n", nat, nat), lam("y", v("y")))},
       "f (0) :  { n : nat } nat =  [ z_2 ] z_2"},
      {"binders with the same name",
       {decl("nat", ty()), def("f", pi("n", nat, nat), lam("n", v("n")))},
       "f (0) :  { n : nat } nat =  [ n ] n"},
      {"anonymous Pi binder keeps the lambda's",
       {decl("nat", ty()), def("f", arr(nat, nat), lam("y", v("y")))},
       "f (0) :  { _ : nat } nat =  [ y ] y"},
      {"a kind with an implicit parameter",
       {decl("nat", ty()), decl("vec", arr(nat, ty())), decl("P", arr(fam("vec", {v("N")}), ty()))},
       "P (1) :  { N : nat }  { _ : vec ⋅ (N) } type"},
      {"two holes, two parameters in order",
       {decl("nat", ty()), decl("P", arr(nat, arr(nat, ty()))),
        decl("c", fam("P", {hole(), hole()}))},
       "c (2) :  { u_2 : nat }  { u_3 : nat } P ⋅ (u_2, u_3)"},
      {"hole applied to the inner variable",
       with(nat_P, {decl("c", pi("x", nat, pi("y", nat, fam("P", {hole({v("y")})}))))}),
       "c (1) :  { u_2 :  { x : nat }  { y : nat } nat }  { x : nat }  { y : nat } P ⋅ (u_2 ⋅ (x, "
       "y))"},
      {"bare hole with two variables in scope",
       with(nat_P, {decl("c", pi("x", nat, pi("y", nat, fam("P", {hole()}))))}),
       "c (1) :  { u_2 :  { x : nat }  { y : nat } nat }  { x : nat }  { y : nat } P ⋅ (u_2 ⋅ (x, "
       "y))"},
      {"hole applied to the outer variable",
       with(nat_P, {decl("c", pi("x", nat, pi("y", nat, fam("P", {hole({v("x")})}))))}),
       "c (1) :  { u_2 :  { y : nat }  { x : nat } nat }  { x : nat }  { y : nat } P ⋅ (u_2 ⋅ (y, "
       "x))"},
      {"unsolved hole under a cotype constructor keeps its name",
       {decl("nat", ty()), decl("stream", cty()),
        decl("scons", arr(nat, arr(fam("stream"), fam("stream")))),
        def("ones", fam("stream"), ap("scons", {hole(), v("ones")}))},
       "ones (0) : stream = scons ⋅ (u_2, ones)"},
      {"a body's unknown upper-case name stays as written",
       {decl("nat", ty()), decl("s", arr(nat, nat)), def("d", nat, ap("s", {v("X")}))},
       "d (0) : nat = s ⋅ (X)"},
      {"a declared type may use an earlier definition",
       {decl("nat", ty()), decl("z", nat), decl("vec", arr(nat, ty())), def("d", nat, v("z")),
        decl("w", fam("vec", {v("d")}))},
       "w (0) : vec ⋅ (d)"},
      {"a lookup that matches before a placeholder-named entry",
       {decl("a", ty()), decl("_", fam("a")), decl("b", fam("a"))},
       "b (0) : a"},
      {"both binders anonymous",
       {decl("nat", ty()), decl("z", nat), decl("Q", arr(arr(nat, nat), ty())),
        decl("p", fam("Q", {lam("_", v("z"))})), def("q", fam("Q", {lam("_", v("z"))}), v("p"))},
       "q (0) : Q ⋅ ( [ _ ] z) = p"},
      {"implicit type arguments solved through unification of stale types",
       {decl("sort", ty()), decl("arrow", arr(fam("sort"), arr(fam("sort"), fam("sort")))),
        decl("trm", arr(fam("sort"), ty())),
        decl("lam", arr(arr(fam("trm", {v("A")}), fam("trm", {v("B")})),
                        fam("trm", {ap("arrow", {v("A"), v("B")})}))),
        decl("eval", arr(fam("trm", {v("A")}), arr(fam("trm", {v("A")}), ty()))),
        decl("eval_lam", fam("eval", {ap("lam", {v("E")}), ap("lam", {v("E")})}))},
       "eval_lam (3) :  { u_35 : sort }  { u_34 : sort }  { E :  { z_10 : trm ⋅ (u_35) } trm ⋅ "
       "(u_34) } eval ⋅ (arrow ⋅ (u_35, u_34), lam ⋅ (u_35, u_34,  [ z_8 ] E ⋅ (z_8)), lam ⋅ "
       "(u_35, u_34,  [ z_31 ] E ⋅ (z_31)))"},
  };
  for (const auto& c : cases) {
    // All cases share one EXPECT line, so the trace is what tells which of them failed.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(last_line(c.sig), c.expected);
  }
}

// A body may name a later definition, as a names b and d1 names d2. A later plain declaration is
// out of reach: FullFailureMessages expects "name z not found" for that.
TEST(TypecheckSig, BodiesReachLaterDefinitionsAndEachOther) {
  Signature base = {decl("nat", ty()), decl("z", nat), decl("stream", cty()),
                    decl("scons", arr(nat, arr(fam("stream"), fam("stream"))))};
  Signature mutual = base;
  // Each reference in this cycle stands under scons. The bare loop = loop in FullFailureMessages
  // is rejected as not guarded.
  mutual.push_back(def("a", fam("stream"), ap("scons", {v("z"), v("b")})));
  mutual.push_back(def("b", fam("stream"), ap("scons", {v("z"), v("a")})));
  EXPECT_EQ(checked(mutual),
            "nat (0) : type.\nz (0) : nat.\nstream (0) : cotype.\n"
            "scons (0) :  { _ : nat }  { _ : stream } stream.\n"
            "a (0) : stream = scons ⋅ (z, b).\nb (0) : stream = scons ⋅ (z, a)");

  // Here d2 stands bare in the body of d1, but there is no cycle, as the body of d2 is z. The
  // output keeps the name d2 and does not unfold it.
  Signature forward = {decl("nat", ty()), decl("z", nat), def("d1", nat, v("d2")),
                       def("d2", nat, v("z"))};
  EXPECT_EQ(checked(forward),
            "nat (0) : type.\nz (0) : nat.\nd1 (0) : nat = d2.\nd2 (0) : nat = z");
}

// Both halves end with the argument eta-expanded, though it was written as a bare name. They
// differ in what is unknown at first: the domain of the bound variable g, or the whole type of the
// free variable F.
TEST(TypecheckSig, ArgumentsWhoseTypeTurnsOutToBeAPiType) {
  // g's domain is an omitted type, which checking s against it solves to a Pi type. The
  // spine keeps s as written; closing the type expands it (z_6) and gives the lambda a common
  // binder with the Pi type (z_7), where a type mismatch would reject a valid type.
  Signature kept = {decl("nat", ty()), decl("s", arr(nat, nat)), decl("P", arr(nat, ty())),
                    decl("c", pi("g", arr(any(), nat), fam("P", {ap("g", {v("s")})})))};
  EXPECT_EQ(last_line(kept),
            "c (0) :  { g :  { _ :  { z_3 : nat } nat } nat } P ⋅ (g ⋅ ( [ z_7 ] s ⋅ (z_7)))");
  // F's type is a metavariable: the argument is expanded at the type it was found to have.
  Signature expanded = {decl("nat", ty()), decl("P", arr(nat, ty())),
                        decl("c", pi("g", arr(nat, nat), fam("P", {ap("F", {v("g")})})))};
  // The count is 1 because F is free and becomes a parameter, while g is a written binder. F's
  // type is read off its use: the domain is the type of g, nat to nat, and the result is nat
  // because P takes a nat.
  EXPECT_EQ(last_line(expanded),
            "c (1) :  { F :  { z_3 :  { z_6 : nat } nat } nat }  { g :  { _ : nat } nat } P ⋅ (F ⋅ "
            "( [ z_10 ] g ⋅ (z_10)))");
}

TEST(TypecheckSig, EmptyAndLongSignatures) {
  // No declarations give no separator and no text at all.
  EXPECT_EQ(checked({}), "");
  // Both passes are loops over the declarations.
  Signature many;
  // This check runs on the test's own stack, not a large one, so a pass that recursed once per
  // declaration would need 200000 nested calls here.
  const int n = 200000;
  many.reserve(n);
  for (int i = 0; i < n; ++i) {
    std::string name = "c";
    name += std::to_string(i);
    many.push_back(decl(name.c_str(), ty()));
  }
  // The check is called directly, not through checked, so the reset is made by hand and only one
  // declaration is printed instead of the whole signature.
  fresh_run();
  Signature out = typecheckSig(many);
  // Has to be an ASSERT: it stops the test before out.back() could be called on an empty result.
  ASSERT_EQ(out.size(), many.size());
  EXPECT_EQ(ds_dec(out.back()), "c199999 (0) : type");
}

TEST(TypecheckSig, DeepTypesAndTermsDoNotCrash) {
  // A long kind, a long spine into it and a deeply nested term.
  const int n = 20000;
  // Built from the inside out: each round wraps one more arrow around the kind, giving 20000 nat
  // domains that end in type.
  Tp k = ty();
  for (int i = 0; i < n; ++i) k = arr(nat, k);
  // Exactly one argument per arrow, so k applied to all of them has kind type. One fewer would
  // leave a Pi kind, which FirstLinesOfFailures shows to be rejected.
  std::vector<Tm> args(n, v("z"));
  Tm deep = v("z");
  // Puts z under 20000 applications of s, so here the depth lies in the nesting of the term and
  // not in the length of a spine.
  for (int i = 0; i < n; ++i) deep = ap("s", {deep});
  Signature sig = {decl("nat", ty()),
                   decl("z", nat),
                   decl("s", arr(nat, nat)),
                   decl("k", k),
                   decl("c", mk_family_app(N("k"), Spine(args))),
                   def("d", nat, deep)};
  // Declared outside the job so that the assertions can follow it. An ASSERT inside the lambda
  // would return only from the lambda, and the test would carry on.
  Signature out;
  run_on_large_stack([&] {
    fresh_run();
    out = typecheckSig(sig);
  });
  ASSERT_EQ(out.size(), sig.size());
  // Index 4 is c, after nat, z, s and k. It omits nothing and names no free variable, so it gains
  // no implicit parameter.
  EXPECT_EQ(out[4].n_implicit, 0);
}

// ---------------------------------------------------------------------------------------------
// Whole signatures that fail, with their messages.

struct FailCase {
  const char* what;
  Signature sig;
  // The whole message in FullFailureMessages and AssertNoRepeatNames, but only its first line in
  // FirstLinesOfFailures.
  std::string expected;
};

// A message gives the reason, then one line per enclosing judgement from the innermost outwards,
// then the declarations accepted so far. For c : nat ⋅ (z) the lines run from feeding the spine,
// through the kind of nat ⋅ (z) and its being a type, to the declaration of c.
TEST(TypecheckSig, FullFailureMessages) {
  const std::string pi63 =
      "expecting pi type 63: The number of arguments (=spine) may be more than the number of "
      "Pi's in the type of head (=into) of the term ";
  // The list after "checked signatures:" stops before the failing declaration, so it is empty when
  // the first one fails. A failing definition body prints its declaration with the count, as in
  // loop (0), because its type has already been checked; a failing type prints without one.
  std::vector<FailCase> cases = {
      {"too many arguments",
       {decl("nat", ty()), decl("z", nat), decl("c", fam("nat", {v("z")}))},
       pi63 + "\n when feeding spine (z) into  type" + kEmpty +
           "\n when synthesizing the kind of nat ⋅ (z)" + kEmpty +
           "\n when checking that nat ⋅ (z) is a (co)type" + kEmpty +
           "\n when checking the declaration c : nat ⋅ (z)\nchecked signatures: nat (0) : type.\nz "
           "(0) : nat"},
      {"unconstrained untyped binder",
       {decl("nat", ty()), decl("c", pi("x", any(), nat))},
       "Unresolved Metavariable u_2\n when abstracting tp u_2  \tin context {+ [U][tp]u_2 -> "
       "unresolved} (additions only)\n when abstracting tp  { x : u_2 } nat " +
           std::string(kEmpty) +
           "\n when checking the declaration c :  { x : _ } nat\nchecked signatures: nat (0) : "
           "type"},
      {"unguarded recursion",
       {decl("stream", cty()), def("loop", fam("stream"), v("loop"))},
       "occurrence of loop is not guarded\n when checking that (loop) is guarded in loop\n when "
       "checking the definition body of declaration loop (0) : stream = loop\nchecked signatures: "
       "stream (0) : cotype"},
      {"definition with implicit parameters",
       {decl("nat", ty()), decl("vec", arr(nat, ty())),
        def("vid", arr(fam("vec", {v("N")}), fam("vec", {v("N")})), lam("v", v("v")))},
       "the type of definitions must be fully specified\n when checking the declaration vid :  { _ "
       ": vec ⋅ (N) } vec ⋅ (N) =  [ v ] v\nchecked signatures: nat (0) : type.\nvec (0) :  { _ : "
       "nat } type"},
      {"type as a Pi domain, nothing checked before",
       {decl("c", pi("x", ty(), nat))},
       "tr_type_cotype fail: Type / CoType <= (co)type does not hold, Type/CoType is a kind, "
       "cannot "
       "quantify over kinds\n when checking that type is a (co)type" +
           std::string(kEmpty) + "\n when checking that  { x : type } nat is a (co)type" + kEmpty +
           "\n when checking the declaration c :  { x : type } nat\nchecked signatures: "},
      {"applied omitted type",
       {decl("nat", ty()), decl("z", nat),
        decl("c", mk_family_app(Id::placeholder(), Spine({v("z")})))},
       "placeholder cannot be applied to arguments in the domain of types\n when checking that _ ⋅ "
       "(z) is a (co)type" +
           std::string(kEmpty) +
           "\n when checking the declaration c : _ ⋅ (z)\nchecked signatures: nat (0) : type.\nz "
           "(0) : nat"},
      {"lambda at a family type",
       {decl("nat", ty()), def("f", nat, lam("x", v("x")))},
       "tr76: cannot syn on lam\n when synthesizing the type of  [ x ] x" + std::string(kEmpty) +
           "\n when checking that term  [ x ] x has type nat" + kEmpty +
           "\n when checking the definition body of declaration f (0) : nat =  [ x ] x\nchecked "
           "signatures: nat (0) : type"},
      {"definition whose type is a kind",
       {decl("nat", ty()), decl("z", nat), def("d", ty(), v("z"))},
       "tr76: cannot check type/cotype\n when checking that term z has type type" +
           std::string(kEmpty) +
           "\n when checking the definition body of declaration d (0) : type = z\nchecked "
           "signatures: "
           "nat (0) : type.\nz (0) : nat"},
      {"body names a later declaration",
       {decl("nat", ty()), def("d", nat, v("z")), decl("z", nat)},
       "tcc68: name z not found in context\n when synthesizing the type of z" +
           std::string(kEmpty) + "\n when checking that term z has type nat" + kEmpty +
           "\n when checking the definition body of declaration d (0) : nat = z\nchecked "
           "signatures: "
           "nat (0) : type"},
      {"declared type names a later declaration",
       {decl("a", ty()), decl("b", fam("c")), decl("c", ty())},
       "tcc68: name c not found in context\n when synthesizing the kind of c" +
           std::string(kEmpty) + "\n when checking that c is a (co)type" + kEmpty +
           "\n when checking the declaration b : c\nchecked signatures: a (0) : type"},
      {"hole applied to a constant",
       {decl("nat", ty()), decl("z", nat), def("f", nat, hole({v("z")}))},
       "spine is not in the pattern fragment (unif51), because at least one term is a constant or "
       "free variables, all free variables must be explicitly bound by a Pi\n when checking that "
       "spine (z) is a pattern \n when checking that term _ ⋅ (z) has type nat" +
           std::string(kEmpty) +
           "\n when checking the definition body of declaration f (0) : nat = _ ⋅ (z)\nchecked "
           "signatures: nat (0) : type.\nz (0) : nat"},
      {"lookup reads past a declaration named by the placeholder",
       {decl("a", ty()), decl("_", ty()), decl("b", ty()), decl("c", fam("b"))},
       "malformed local signature [decl]: \n_ (0) : type.\nb (0) : type\n when synthesizing the "
       "kind "
       "of b" +
           std::string(kEmpty) + "\n when checking that b is a (co)type" + kEmpty +
           "\n when checking the declaration c : b\nchecked signatures: a (0) : type.\n_ (0) : "
           "type.\nb (0) : type"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(sig_failure(c.sig), c.expected);
  }
}

// Compares the reason alone, which keeps these cases independent of the judgement lines below it.
TEST(TypecheckSig, FirstLinesOfFailures) {
  const Signature nat_vec = {decl("nat", ty()), decl("z", nat), decl("vec", arr(nat, ty()))};
  auto with = [&](Dec d) {
    Signature s = nat_vec;
    s.push_back(std::move(d));
    return s;
  };
  // The offending kind follows "is" directly. A printed Pi type begins with a space of its own,
  // while nat and u_2 do not, hence "isnat" and "isu_2". The free variable A is given the
  // metavariable u_2 as its type, and that is no kind.
  std::vector<FailCase> cases = {
      {"family missing its argument", with(decl("c", fam("vec"))),
       "not well typed, synthesized kind is not type/cotype, but is { _ : nat } type"},
      {"a term used as a type", with(decl("c", fam("z"))),
       "not well typed, synthesized kind is not type/cotype, but isnat"},
      {"free variable used as a type", with(decl("c", fam("A"))),
       "not well typed, synthesized kind is not type/cotype, but isu_2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(first_line(sig_failure(c.sig)), c.expected);
  }
}

TEST(TypecheckSig, ForwardReferencesInDeclaredTypes) {
  // Contains a newline inside the reason itself, so first_line would cut it short; the test
  // compares a prefix of this length instead.
  const std::string forward =
      "definitions can only be forward referenced in defintiion body, encoutered \n              a "
      "definition with same name but is unchecked. ";
  // In this signature d is defined after its use, and in the next one d appears in its own
  // declared type. Both times d is a definition not yet checked, which gives this message; a later
  // plain declaration used in a type gives "not found in context" instead.
  Signature later = {decl("nat", ty()), decl("z", nat), decl("P", arr(nat, ty())),
                     decl("c", fam("P", {v("d")})), def("d", nat, v("z"))};
  Signature own = {decl("nat", ty()), decl("z", nat), decl("P", arr(nat, ty())),
                   def("d", fam("P", {v("d")}), v("z"))};
  for (const Signature& sig : {later, own}) {
    std::string msg = sig_failure(sig);
    EXPECT_EQ(msg.substr(0, forward.size()), forward);
    // The two signatures fail in different declarations, so only the parts that their judgement
    // lines share are looked for.
    EXPECT_NE(msg.find("\n when synthesizing the type of d"), std::string::npos) << msg;
    EXPECT_NE(msg.find("\n when checking the declaration "), std::string::npos) << msg;
  }
}

TEST(TypecheckSig, NonPatternTypeOfAHeadFailsAfterDrawingItsNames) {
  // G z z: the first z solves G's type to a Pi whose codomain is u_5 applied to z, which is no
  // pattern; the second z draws z_6, u_7 and u_8 before the test fails.
  Signature sig = {decl("nat", ty()), decl("z", nat), decl("c", fam("G", {v("z"), v("z")}))};
  std::string msg = sig_failure(sig);
  EXPECT_EQ(first_line(msg),
            "spine is not in the pattern fragment (unif51), because at least one term is a "
            "constant or free variables, all free variables must be explicitly bound by a Pi");
  // The spine shown is (z), not (z, z): the first argument has been consumed and only the second
  // is left to feed into u_5 ⋅ (z).
  EXPECT_NE(msg.find("\n when feeding spine (z) into  u_5 ⋅ (z) \tin context "), std::string::npos)
      << msg;
  // The counter holds the number of the last name drawn, here u_8. Testing the pattern before
  // drawing would leave it at 5 and shift the numbers of any names drawn later.
  EXPECT_EQ(uid_counter, 8u);
}

TEST(AssertNoRepeatNames, FirstSecondOccurrenceIsReported) {
  // The repeat test comes before type checking: c : nat, with nat undeclared, reports the repeated
  // c and not an unknown name. In a, b, b, a the second b stands at index 2 and the second a at
  // index 3, so b is reported. Two placeholder names count as a repeat too, while LastLines
  // accepts a single one.
  std::vector<FailCase> cases = {
      {"twice", {decl("nat", ty()), decl("nat", ty())}, "name nat occurred twice"},
      {"before any check", {decl("c", nat), decl("c", ty())}, "name c occurred twice"},
      {"earliest second occurrence",
       {decl("a", ty()), decl("b", ty()), decl("b", ty()), decl("a", ty())},
       "name b occurred twice"},
      {"placeholder names",
       {decl("a", ty()), decl("_", ty()), def("_", fam("a"), v("x"))},
       "name _ occurred twice"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The whole message is compared, so no judgement lines and no list of checked signatures may
    // follow the reason.
    EXPECT_EQ(sig_failure(c.sig), c.expected);
  }
}

// ---------------------------------------------------------------------------------------------
// Closing a declared type over its implicit parameters.

TEST(CheckKindOrType, HeadTypeBeforeHeadAndListedOnce) {
  // R's implicit argument is a metavariable that V's type takes: it is listed before V. N,
  // met twice, is listed once.
  Signature local = {Dec::decl(N("nat"), ty(), 0), Dec::decl(N("vec"), arr(nat, ty()), 0),
                     Dec::decl(N("Q"), arr(nat, ty()), 0),
                     Dec::decl(N("R"), pi("N", nat, arr(fam("vec", {v("N")}), ty())), 1)};
  // These declarations bypass typecheckSig, so they are written as if already checked: R binds N
  // explicitly and carries the count 1. That count is why R can be written with V alone and still
  // print as R applied to two arguments.
  SigPair sig{local, {}};
  struct Case {
    Tp type;
    std::string closed;
    // The number of binders added in front of the written type, not the number of all its binders.
    int count;
  };
  // In the first case V has type vec ⋅ (u_5), so u_5 must be bound before V can be, which gives
  // two parameters. In the second, N occurs under both Q and vec but is bound once, which gives
  // one.
  const std::vector<Case> cases = {
      {arr(fam("R", {v("V")}), ty()),
       dots(" { u_5 : nat }  { V : vec.(u_5) }  { _ : R.(u_5, V) } type"), 2},
      {arr(fam("Q", {v("N")}), arr(fam("vec", {v("N")}), ty())),
       dots(" { N : nat }  { _ : Q.(N) }  { _ : vec.(N) } type"), 1},
  };
  for (const Case& c : cases) {
    fresh_run();
    auto [closed, count] = check_kind_or_type(c.type, sig);
    EXPECT_EQ(ds_tp(closed), c.closed);
    EXPECT_EQ(count, c.count);
  }
}

TEST(Judgements, UnreachableShapesFailCleanly) {
  fresh_run();
  // The signature is empty, so nat is not declared in it; the expected reason shows that the shape
  // is rejected before any lookup. Only first lines are compared, and they hold no generated
  // names.
  EXPECT_EQ(first_line(failure_of([] { tr_kind(nat, Ctx(), SigPair{}); })), "tr_kind: not a kind");
  EXPECT_EQ(first_line(failure_of([] { tr_synth_kind(ty(), Ctx(), SigPair{}); })),
            "tr_synth_kind: not a family application with a name head");
}

}  // namespace
}  // namespace sigcheck
