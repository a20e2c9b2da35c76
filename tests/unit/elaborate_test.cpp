/*
 * Sends source text through the lexer, the parser and elaborateDec, then compares the resulting
 * signature, or the message of the Failure, with an exact expectation. Two tests build parse trees
 * by hand instead, to reach elaboration without the grammar. The last one feeds very long and
 * deeply nested input on a large stack.
 */
#include "elaborate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "failure.h"
#include "lexer.h"
#include "parse.h"
#include "stack.h"
#include "support.h"

namespace sigcheck {
namespace {

using namespace test;

Signature elaborate(const std::string& input) {
  auto tokens = lex_string(input);
  return elaborateDec(rawparse(tokens));
}

// Success comes back as text too, so an input that unexpectedly passes shows up as a plain
// mismatch. Only Failure is caught; another kind of exception leaves the function.
std::string failure_of(const std::string& input) {
  try {
    elaborate(input);
  } catch (const Failure& f) {
    return f.message();
  }
  return "(no failure)";
}

struct Case {
  std::string input;
  Signature expected;
};

// A binder written without a type gets the placeholder family as its domain: `{x} x -> type`
// becomes a Pi over x with domain P, and `{_} cotype` has P as both binder and domain. Parentheses
// leave no trace in the result.
TEST(Elaborate, Results) {
  Tp nat = fam(N("nat"));
  std::vector<Case> cases = {
      {"nat : type. s : nat -> nat.",
       {Dec::decl(N("nat"), mk_type()), Dec::decl(N("s"), mk_arrow(nat, nat))}},
      {"c : {x} x -> type.",
       {Dec::decl(N("c"), mk_pi(N("x"), fam(P), mk_arrow(fam(N("x")), mk_type())))}},
      {"c : {x : nat} {_} cotype.",
       {Dec::decl(N("c"), mk_pi(N("x"), nat, mk_pi(P, fam(P), mk_cotype())))}},
      // The keywords count only standing alone in type position.
      {"c : (type).", {Dec::decl(N("c"), mk_type())}},
      {"c : ((cotype)) -> (type).", {Dec::decl(N("c"), mk_arrow(mk_cotype(), mk_type()))}},
      {"c : type a.", {Dec::decl(N("c"), fam(N("type"), {var(N("a"))}))}},
      {"c : f type.", {Dec::decl(N("c"), fam(N("f"), {var(N("type"))}))}},
      {"d : t = type.", {Dec::def(N("d"), fam(N("t")), var(N("type")))}},
      {"c : Type.", {Dec::decl(N("c"), fam(N("Type")))}},
      // Placeholders.
      {"c : _.", {Dec::decl(N("c"), fam(P))}},
      {"d : t = _ a.", {Dec::def(N("d"), fam(N("t")), app(P, {var(N("a"))}))}},
      {"a : type. _ : a.", {Dec::decl(N("a"), mk_type()), Dec::decl(P, fam(N("a")))}},
      // Applications: one head, the arguments in order.
      {"d : t = f a (g b).",
       {Dec::def(N("d"), fam(N("t")), app(N("f"), {var(N("a")), app(N("g"), {var(N("b"))})}))}},
      {"d : t = (f a).", {Dec::def(N("d"), fam(N("t")), app(N("f"), {var(N("a"))}))}},
      {"c : f ([x] x).", {Dec::decl(N("c"), fam(N("f"), {mk_lam(N("x"), var(N("x")))}))}},
      {"d : t = [x] [_] (([y] x y)).",
       {Dec::def(N("d"), fam(N("t")),
                 mk_lam(N("x"), mk_lam(P, mk_lam(N("y"), app(N("x"), {var(N("y"))})))))}},
      {"c : {x : (a -> b) -> a} {y : a} b y.",
       {Dec::decl(N("c"), mk_pi(N("x"), mk_arrow(mk_arrow(fam(N("a")), fam(N("b"))), fam(N("a"))),
                                mk_pi(N("y"), fam(N("a")), fam(N("b"), {var(N("y"))}))))}},
      // Names are not resolved: undeclared and repeated names pass.
      {"a : b. a : b.", {Dec::decl(N("a"), fam(N("b"))), Dec::decl(N("a"), fam(N("b")))}},
  };
  for (const auto& c : cases) {
    Signature got = elaborate(c.input);
    EXPECT_EQ(got, c.expected) << c.input << "\n got: " << ds_decl(got);
    // The count must be absent, not zero: a Dec with count 0 and one without a count are unequal.
    for (const auto& d : got) EXPECT_FALSE(d.n_implicit.has_value()) << c.input;
  }
}

// The two node kinds must both come out as a plain Dec::def, in the order in which p_dec2 joins
// them.
TEST(Elaborate, DecDefCLikeDecDefI) {
  auto x = [](const char* s) { return p_id(Pid::str(s)); };
  Parseast tree = p_dec2(p_decdefc(x("c"), x("t"), x("m")), p_decdefi(x("d"), x("t"), x("m")));
  Signature sig = elaborateDec(tree);
  // Stops here on a wrong size, since the lines below index both elements.
  ASSERT_EQ(sig.size(), 2u);
  EXPECT_EQ(sig[0], Dec::def(N("c"), fam(N("t")), var(N("m"))));
  EXPECT_EQ(sig[1], Dec::def(N("d"), fam(N("t")), var(N("m"))));
}

struct FailCase {
  std::string input;
  std::string message;
};

// A message quotes the faulty piece as the parse tree prints it: a typed binder as " { x : a } b",
// an untyped one as "{x} b". Parentheses round a term or type are dropped first, so `((a -> b))`
// is reported as a -> b, but a head keeps its own, as in (f). The inputs with several faults pin
// the order in which elaboration visits the parts; visiting a Pi's domain before its body, for
// instance, would change which message appears.
TEST(Elaborate, Failures) {
  const std::string typed = "does not support typed lambda abstraction, please remove types";
  std::vector<FailCase> cases = {
      {"c : t = [x : a] x.", typed},
      {"c : t = [y] [x : a] x.", typed},
      {"c : t = f (a -> b).", "Cannot elaborate tm at a -> b"},
      {"c : t = f ({x : a} b).", "Cannot elaborate tm at  { x : a } b"},
      {"c : t = f ({x} b).", "Cannot elaborate tm at {x} b"},
      {"c : t = ((a -> b)).", "Cannot elaborate tm at a -> b"},
      {"c : ([x] x).", "cannot elaborate type [x] x"},
      {"c : ([x : a] x).", "cannot elaborate type  [ x : a ] x"},
      {"c : a -> (([x] x)).", "cannot elaborate type [x] x"},
      {"c : {y} ([x] x).", "cannot elaborate type [x] x"},
      {"c : (g a) b.", "cannot elaborate headspine (g a)"},
      {"c : t = ([x] x) y.", "cannot elaborate headspine ([x] x)"},
      {"c : (f) a.", "cannot elaborate headspine (f)"},
      {"c : t = g ((f) a).", "cannot elaborate headspine (f)"},
      {"c : f (a -> b).", "Cannot elaborate tm at a -> b"},
      // Which of several faults is reported: the last declaration's; a definition's body
      // before its type; within a type the rightmost; in an application the head, then the
      // leftmost argument.
      {"a : ([x] x). b : t = [y : s] y.", typed},
      {"a : t = [y : s] y. b : ([x] x).", "cannot elaborate type [x] x"},
      {"c : ([x] x) = [y : s] y.", typed},
      {"c : (g a) b -> ([x] x).", "cannot elaborate type [x] x"},
      {"c : {x : a -> ([y] y)} (f) a.", "cannot elaborate headspine (f)"},
      {"c : {x : a -> ([y] y)} t.", "cannot elaborate type [y] y"},
      {"c : t = (g a) (b -> d).", "cannot elaborate headspine (g a)"},
      {"c : t = f (a -> b) ({x} b).", "Cannot elaborate tm at a -> b"},
      {"c : t = f ([x] (a -> b)) ([y : a] y).", "Cannot elaborate tm at a -> b"},
  };
  for (const auto& c : cases) EXPECT_EQ(failure_of(c.input), c.message) << c.input;
}

// A declaration node stands where a type or term belongs, and a lone identifier where a
// declaration belongs. In the last check the declared name is in parentheses, which are not
// stripped there as they are round types and terms.
TEST(Elaborate, NodesTheGrammarNeverPlaces) {
  auto x = [](const char* s) { return p_id(Pid::str(s)); };
  auto message = [](auto f) {
    try {
      f();
    } catch (const Failure& e) {
      return e.message();
    }
    // Spelled as a std::string because both returns of the lambda must deduce the same type; a
    // bare literal would give a pointer.
    return std::string("(no failure)");
  };
  EXPECT_EQ(message([&] { elaborateDec(x("a")); }), "cannot elaborate declaration a");
  EXPECT_EQ(message([&] { elaborateTp(p_dec(x("a"), x("b"))); }), "cannot elaborate type a : b");
  EXPECT_EQ(message([&] { elaborateTm(p_dec(x("a"), x("b"))); }), "Cannot elaborate tm at a : b");
  EXPECT_EQ(message([&] { elaborateDec(p_dec(p_paren(x("a")), x("b"))); }),
            "cannot elaborate id (a)");
}

TEST(Elaborate, DeepInput) {
  run_on_large_stack([] {
    std::string file;
    // This stresses the length of the declaration list, not nesting: each declaration is tiny.
    for (int i = 0; i < 1000000; ++i) file += "a : b.\n";
    Signature sig = elaborate(file);
    ASSERT_EQ(sig.size(), 1000000u);
    EXPECT_EQ(sig.back(), Dec::decl(N("a"), fam(N("b"))));

    // Long chains in every position: arrows, nested domains, parentheses, lambdas, spines.
    std::string arrows = "c : ", domains = "c : ", parens = "c : t = ", lams = "c : t = ",
                spine = "c : t = f";
    // `arrows` and `lams` nest to the right, in the body; `domains` and `parens` open their
    // parentheses here and are closed below; `spine` stays flat, with one head and many arguments.
    for (int i = 0; i < 100000; ++i) {
      arrows += "a -> ";
      domains += "(";
      parens += "(";
      lams += "[x] ";
      spine += " (g x)";
    }
    arrows += "b.";
    domains += "a";
    // Closes one level per pass, so the arrows nest to the left. With 2 in place of 100000 the
    // text would be "c : ((a -> a) -> a) -> b."
    for (int i = 0; i < 100000; ++i) domains += " -> a)";
    domains += " -> b.";
    parens += "a";
    for (int i = 0; i < 100000; ++i) parens += ")";
    parens += ".";
    lams += "x.";
    spine += ".";
    EXPECT_TRUE(elaborate(arrows)[0].type.is_pi());
    // The outer arrow's domain is itself a Pi, which shows that the nesting went into the domain
    // and not into the body.
    EXPECT_TRUE(elaborate(domains)[0].type.domain().is_pi());
    EXPECT_EQ(elaborate(parens)[0].body, var(N("a")));
    EXPECT_TRUE(elaborate(lams)[0].body->is_lam());
    // Each "(g x)" is one argument of the single head f, so the spine's size equals the number of
    // passes.
    EXPECT_EQ(elaborate(spine)[0].body->spine().size(), 100000u);
  });
}

}  // namespace
}  // namespace sigcheck
