#include "validity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "failure.h"
#include "stack.h"
#include "support.h"
#include "uid.h"

namespace sigcheck {
namespace {

using namespace test;

Tm gen(const std::string& u) { return mk_var(Id::gen(u)); }

// Expected texts write the head-spine separator's dot operator as "@"; the blanks around it
// stay in the text (unlike dots, which writes the whole separator for ".").
std::string at_dots(std::string s) {
  std::string out;
  for (char c : s) {
    if (c == '@') {
      out += "\xE2\x8B\x85";
    } else {
      out += c;
    }
  }
  return out;
}

// stream and costr are cotype families; nat and list are type families. cons and ccons are
// cotype constructors (ccons through a Pi and a family with arguments); lcons builds a list.
Signature base_sig() {
  Tp nat = fam("nat");
  return {
      Dec::decl(N("nat"), mk_type(), 0),
      Dec::decl(N("stream"), mk_cotype(), 0),
      Dec::decl(N("list"), mk_type(), 0),
      Dec::decl(N("vec"), arrow(nat, mk_type()), 0),
      Dec::decl(N("costr"), arrow(nat, mk_cotype()), 0),
      Dec::decl(N("one"), nat, 0),
      Dec::decl(N("succ"), arrow(nat, nat), 0),
      Dec::decl(N("cons"), arrow(nat, arrow(fam("stream"), fam("stream"))), 0),
      Dec::decl(N("ccons"),
                mk_pi(N("n"), nat, arrow(fam("costr", {var("n")}), fam("costr", {var("n")}))), 0),
      Dec::decl(N("lcons"), arrow(nat, arrow(fam("list"), fam("list"))), 0),
  };
}

// The message of the failure that f raises, or "" if it succeeds.
template <class F>
std::string failure_of(F&& f) {
  // Only Failure is turned into text; an exception of an unrelated type passes through to the
  // caller. A Failure with an empty message would look the same as success.
  try {
    f();
  } catch (const Failure& e) {
    return e.message();
  }
  return "";
}

// The sort is true for cotype and false for type, and it is read at the end of the arrow chain.
// Domains play no part: a domain that is itself mk_type(), an undeclared family "?" or a
// placeholder changes nothing.
TEST(ClassifyKind, Cases) {
  Tp nat = fam("nat");
  struct Case {
    const char* what;
    Tp kind;
    std::optional<bool> sort;  // empty: fails "is not kind"
  };
  std::vector<Case> cases = {
      {"type", mk_type(), false},
      {"cotype", mk_cotype(), true},
      {"pi to cotype", arrow(nat, mk_cotype()), true},
      {"domains are not looked at", mk_pi(N("x"), mk_type(), arrow(fam("?"), mk_type())), false},
      {"placeholder domain", arrow(mk_family_app(Id::placeholder()), mk_cotype()), true},
      {"family", nat, std::nullopt},
      {"pi to family", arrow(nat, nat), std::nullopt},
  };
  for (const auto& c : cases) {
    // This asks whether a sort is expected, not whether it is true: the "type" row holds false and
    // must still take this branch, so the value is compared through *c.sort.
    if (c.sort) {
      EXPECT_EQ(classify_kind(c.kind), *c.sort) << c.what;
    } else {
      EXPECT_EQ(failure_of([&] { classify_kind(c.kind); }), "is not kind") << c.what;
    }
  }
}

// The target family at the end of the arrows is looked up and its declared kind gives the sort:
// costr applied to one has kind nat -> cotype, hence true. This is why a head such as one, found
// in the signature with type nat, fails with the text of classify_kind, "is not kind", while an
// undeclared head fails in the lookup.
TEST(ClassifyTp, Cases) {
  Signature sig = base_sig();
  Tp nat = fam("nat");
  const std::string gen_msg = "gen/placeholder should not be here in validity checking";
  struct Case {
    const char* what;
    Tp type;
    std::optional<bool> sort;
    std::string message;  // when sort is empty
  };
  std::vector<Case> cases = {
      {"cotype family", fam("stream"), true, ""},
      {"type family", nat, false, ""},
      {"family kind through a pi", fam("costr", {var("one")}), true, ""},
      {"arguments are not looked at", fam("vec", {hole(), gen("u_3")}), false, ""},
      {"domains are not looked at", arrow(mk_family_app(Id::placeholder()), fam("stream")), true,
       ""},
      {"pi chain", arrow(nat, arrow(nat, fam("list"))), false, ""},
      {"type", mk_type(), std::nullopt, "valid22: is not type"},
      {"kind", arrow(nat, mk_cotype()), std::nullopt, "valid22: is not type"},
      {"placeholder head", mk_family_app(Id::placeholder()), std::nullopt, gen_msg},
      {"gen head under pi", arrow(nat, mk_family_app(Id::gen("u_3"))), std::nullopt, gen_msg},
      {"unknown family", fam("missing"), std::nullopt, "type family not found"},
      {"head is not a family", fam("one"), std::nullopt, "is not kind"},
  };
  for (const auto& c : cases) {
    if (c.sort) {
      EXPECT_EQ(classify_tp(c.type, sig), *c.sort) << c.what;
    } else {
      EXPECT_EQ(failure_of([&] { classify_tp(c.type, sig); }), c.message) << c.what;
    }
  }
}

// Arguments are eta-contracted first and tested for being plain names afterwards, and the names
// come back in argument order. For example [a] [b] g a b contracts to g. The order is visible in
// the failures: succ one is not plain, yet a later [y] y that cannot be contracted is what gets
// reported.
TEST(CheckSpineIsWeak, Cases) {
  const std::string not_weak = "spine is not weak (not plain)";
  struct Case {
    const char* what;
    std::vector<Tm> args;
    std::vector<Id> names;
    std::string message;  // "" when it succeeds
  };
  std::vector<Case> cases = {
      {"empty", {}, {}, ""},
      {"variables and constants", {var("x"), var("one")}, {N("x"), N("one")}, ""},
      {"eta-contracted",
       {lam("y", app("succ", {var("y")})), lam("a", lam("b", app("g", {var("a"), var("b")})))},
       {N("succ"), N("g")},
       ""},
      {"application", {var("x"), app("succ", {var("one")})}, {}, not_weak},
      {"gen", {gen("u_3")}, {}, not_weak},
      {"placeholder", {hole()}, {}, not_weak},
      {"contraction before testing",
       {app("succ", {var("one")}), lam("y", var("y"))},
       {},
       "Cannot eta-contract lambda, last element does not match abstraction"},
      {"contracted left to right",
       {lam("x", var("x")), mk_lam(Id::placeholder(), var("f"))},
       {},
       "Cannot eta-contract lambda, last element does not match abstraction"},
      {"placeholder binder alone",
       {mk_lam(Id::placeholder(), var("f"))},
       {},
       "unexpected placeholder"},
  };
  for (const auto& c : cases) {
    Spine sp(c.args);
    // Rows that expect a failure leave names empty, since it is compared only when message is
    // empty.
    if (c.message.empty()) {
      EXPECT_EQ(check_spine_is_weak(sp), c.names) << c.what;
    } else {
      EXPECT_EQ(failure_of([&] { check_spine_is_weak(sp); }), c.message) << c.what;
    }
  }
}

struct GuardCase {
  const char* what;
  // Order matters beyond the first entry too, as the definitions are appended to the signature in
  // this order.
  std::vector<std::pair<std::string, Tm>> defs;  // the first is the one checked
  std::string message;                           // "" when it is guarded; "@" for the dot
  std::uint64_t counter;                         // the fresh-name counter afterwards
};

// Checks the first definition of each case against the base signature followed by the
// case's definitions, from a fresh counter.
void run_guard_cases(const std::vector<GuardCase>& cases) {
  for (const auto& c : cases) {
    Signature sig = base_sig();
    for (const auto& [name, body] : c.defs)
      sig.push_back(Dec::def(N(name), fam("stream"), body, 0));
    reset_uid_counter();
    std::string got =
        failure_of([&] { check_guarded_in_tm({N(c.defs[0].first)}, c.defs[0].second, sig); });
    EXPECT_EQ(got, at_dots(c.message)) << c.what;
    EXPECT_EQ(uid_counter, c.counter) << c.what;
  }
}

// Messages read from the inside out: the failure comes first, then one line per enclosing term. A
// lambda's line shows the term before its binder is renamed, while the lines for its body show the
// fresh name. In the two-definition cycle, x becomes z_2, g is unfolded with its own binder rather
// than applied to z_2, y becomes z_3, and f is then found in the list (f, g), leaving the counter
// at 3.
TEST(CheckGuardedInTm, Paths) {
  const std::string valid15 =
      "valid15: check_guarded_in should not contain any gen or placeholder at ";
  run_guard_cases({
      {"self loop",
       {{"f", var("f")}},
       "occurrence of f is not guarded\n when checking that (f) is guarded in f",
       1},
      {"guarded by a cotype constructor", {{"f", app("cons", {var("one"), var("f")})}}, "", 1},
      {"cotype constructor through a pi and family arguments",
       {{"f", app("ccons", {var("one"), var("f")})}},
       "",
       1},
      {"arguments of a cotype constructor are not walked",
       {{"f", app("cons", {lam("x", var("f")), var("f"), gen("u_9"), hole(),
                           app("g", {app("succ", {var("one")})})})},
        {"g", var("g")}},
       "",
       1},
      {"a type-sorted constructor does not guard",
       {{"f", app("lcons", {var("one"), var("f")})}},
       "occurrence of f is not guarded\n when checking that (f) is guarded in f\n when checking "
       "that (f) is guarded in lcons @ (one, f)",
       1},
      {"a bound variable does not guard",
       {{"f", lam("x", app("x", {var("f")}))}},
       "occurrence of f is not guarded\n when checking that (f) is guarded in f\n when checking "
       "that (f) is guarded in z_2 @ (f)\n when checking that (f) is guarded in  [ x ] x @ (f)",
       2},
      {"placeholder binder draws a name",
       {{"f", mk_lam(Id::placeholder(), var("f"))}},
       "occurrence of f is not guarded\n when checking that (f) is guarded in f\n when checking "
       "that (f) is guarded in  [ _ ] f",
       2},
      {"two definitions in a cycle",
       {{"f", lam("x", app("g", {var("x")}))}, {"g", lam("y", app("f", {var("y")}))}},
       "occurrence of f is not guarded"
       "\n when checking that (f, g) is guarded in f @ (z_3)"
       "\n when checking that (f, g) is guarded in  [ y ] f @ (y)"
       "\n when checking that (f) is guarded in g @ (z_2)"
       "\n when checking that (f) is guarded in  [ x ] g @ (x)",
       3},
      {"a cycle the checked definition only reaches",
       {{"f", var("g")}, {"g", var("h")}, {"h", var("g")}},
       "occurrence of g is not guarded"
       "\n when checking that (f, g, h) is guarded in g"
       "\n when checking that (f, g) is guarded in h"
       "\n when checking that (f) is guarded in g",
       1},
      {"each argument is a path of its own",
       {{"f", app("y", {var("g"), var("g")})}, {"g", var("h")}, {"h", var("one")}},
       "",
       1},
      {"arguments are checked left to right",
       {{"f", app("y", {var("f"), gen("u_9")})}},
       "occurrence of f is not guarded\n when checking that (f) is guarded in f\n when checking "
       "that (f) is guarded in y @ (f, u_9)",
       1},
      {"gen head", {{"f", gen("u_9")}}, valid15 + "\n when checking that (f) is guarded in u_9", 1},
      {"placeholder head in an unfolded body",
       {{"f", var("g")}, {"g", hole()}},
       valid15 +
           "\n when checking that (f, g) is guarded in _\n when checking that (f) is guarded in g",
       1},
      {"a declared family used as a term",
       {{"f", app("y", {var("nat")})}},
       "valid22: is not type\n when checking that (f) is guarded in nat\n when checking that (f) "
       "is guarded in y @ (nat)",
       1},
  });
}

// Before a definition is unfolded its arguments must pass the plain-name check, even when the
// definition is not recursive. In the last case f is itself an argument of g and causes no
// failure, and the counter ends at 4 because only g's three binders draw names.
TEST(CheckGuardedInTm, DefinitionArguments) {
  run_guard_cases({
      {"a non-plain argument of a non-recursive definition",
       {{"f", app("g", {app("succ", {var("one")})})}, {"g", var("one")}},
       "spine is not weak (not plain)\n when checking that (f) is guarded in g @ (succ @ (one))",
       1},
      {"a failed eta-contraction passes on",
       {{"f", app("g", {lam("x", var("x"))})}, {"g", var("one")}},
       "Cannot eta-contract lambda, last element does not match abstraction\n when checking that "
       "(f) is guarded in g @ ( [ x ] x)",
       1},
      // The arguments are plain names and not looked up; the lambda inside them is not entered,
      // but the three of g's body are.
      {"constants, definitions and eta-contractible arguments",
       {{"f", app("g", {lam("x", app("succ", {var("x")})), var("one"), var("f")})},
        {"g", lam("a", lam("b", lam("c", app("cons", {var("a"), var("c")}))))}},
       "",
       4},
  });
}

// Each lambda entered costs one name, plus one for each binder that substitution has to rename to
// avoid capture. In the last case x takes z_2, the inner binder z_2 is moved to z_3, and entering
// that lambda then draws z_4.
TEST(CheckGuardedInTm, FreshNames) {
  run_guard_cases({
      {"one name for [x] c x", {{"f", lam("x", app("cons", {var("x"), var("f")}))}}, "", 2},
      // x, y, then g's two binders, in walk order, as the renamed bodies show.
      {"four names for [x] [y] g x y",
       {{"f", lam("x", lam("y", app("g", {var("x"), var("y")})))},
        {"g", lam("a", lam("b", app("lcons", {var("a"), var("f")})))}},
       "occurrence of f is not guarded"
       "\n when checking that (f, g) is guarded in f"
       "\n when checking that (f, g) is guarded in lcons @ (z_4, f)"
       "\n when checking that (f, g) is guarded in  [ b ] lcons @ (z_4, f)"
       "\n when checking that (f, g) is guarded in  [ a ]  [ b ] lcons @ (a, f)"
       "\n when checking that (f) is guarded in g @ (z_2, z_3)"
       "\n when checking that (f) is guarded in  [ y ] g @ (z_2, y)"
       "\n when checking that (f) is guarded in  [ x ]  [ y ] g @ (x, y)",
       5},
      // Renaming x to z_2 meets a binder z_2 and renames it first, to z_3.
      {"a capturing binder draws one more",
       {{"f", lam("x", lam("z_2", app("y", {var("x"), var("z_2"), var("f")})))}},
       "occurrence of f is not guarded"
       "\n when checking that (f) is guarded in f"
       "\n when checking that (f) is guarded in y @ (z_2, z_4, f)"
       "\n when checking that (f) is guarded in  [ z_3 ] y @ (z_2, z_3, f)"
       "\n when checking that (f) is guarded in  [ x ]  [ z_2 ] y @ (x, z_2, f)",
       4},
  });
}

TEST(CheckGuardedInTm, LookupFailuresPassOn) {
  // Unlike the other declarations, "a" is built without the trailing number, and the printed
  // signature shows it without the "(0)" that f has. The expected text is the malformed-signature
  // failure although f is already in the list, so the lookup comes before the test for a repeated
  // name.
  Signature sig = {Dec::decl(N("a"), mk_type()), Dec::def(N("f"), fam("stream"), var("f"), 0)};
  EXPECT_EQ(
      failure_of([&] { check_guarded_in_tm({N("f")}, var("f"), sig); }),
      "malformed local signature [decl]: \na : type.\nf (0) : stream = f\n when checking that "
      "(f) is guarded in f");
}

// One run of the second pass, by hand: the base signature followed by the case's definitions
// with their first-pass bodies; each step checks one definition, at its position, with its
// checked body, which then replaces the first-pass one. Steps go on after a failure, so that a
// failing walk's traces would show in the later ones.
struct PassStep {
  std::string name;
  Tm checked;
};
struct PassCase {
  const char* what;
  std::vector<std::pair<std::string, Tm>> defs;
  std::vector<PassStep> steps;  // in signature order
  std::size_t replays;          // walks the memory replays
  const char* reserved = "";    // an identifier of the input, which draws pass over
};
struct PassOutcome {
  std::vector<std::string> messages;  // "" for a guarded body
  std::vector<std::uint64_t> draws;
  std::uint64_t counter = 0;
  std::size_t replays = 0;
};

PassOutcome run_pass(const PassCase& c, bool with_memory) {
  Signature sig = base_sig();
  for (const auto& [name, body] : c.defs) sig.push_back(Dec::def(N(name), fam("stream"), body, 0));
  reset_uid_counter();
  // As the driver does for the identifiers of its input.
  reserve_name(c.reserved);
  std::optional<GuardMemory> memory;
  if (with_memory) memory.emplace(sig);
  PassOutcome out;
  for (const PassStep& s : c.steps) {
    std::size_t i = 0;
    while (sig[i].name != N(s.name)) ++i;
    if (memory) memory->begin_check(i);
    const std::uint64_t before = uid_draws;
    out.messages.push_back(failure_of([&] {
      check_guarded_in_tm({N(s.name)}, s.checked, sig, nullptr, memory ? &*memory : nullptr);
    }));
    out.draws.push_back(uid_draws - before);
    sig[i].body = s.checked;
  }
  out.counter = uid_counter;
  if (memory) out.replays = memory->replays();
  return out;
}

// The walks with a memory against the walks without one: the same outcomes, messages and
// names drawn, step by step.
TEST(GuardMemory, ReplaysAsTheWalksWould) {
  Tm f_paths = app("y", {var("h"), var("g")});
  Tm g_lams = lam("x", lam("v", app("cons", {var("x"), var("f")})));
  std::vector<PassCase> cases = {
      // g is met under h and then directly: walked once, replayed once; h's check replays the
      // walk of g's first-pass body, which is still the recorded one.
      {"reuse across paths and definitions",
       {{"f", f_paths}, {"h", var("g")}, {"g", g_lams}},
       {{"f", f_paths}, {"h", var("g")}, {"g", g_lams}},
       2},
      // Each body unfolds the one before it, checked by then: every walk is a replay.
      {"a chain back to checked bodies",
       {{"d0", lam("x", var("one"))},
        {"d1", lam("x", app("d0", {var("x")}))},
        {"d2", lam("x", app("d1", {var("x")}))}},
       {{"d0", lam("x", var("one"))},
        {"d1", lam("x", app("d0", {var("x")}))},
        {"d2", lam("x", app("d1", {var("x")}))}},
       1 + 1},
      // a's walk went through x's first-pass body, which reaches nothing. x's checked body
      // reaches a, whose walk must be walked again, and meets x: a remembered walk that went
      // through x's first-pass body would hide the failure.
      {"a checked body reaches what its first-pass body did not",
       {{"a", var("x")}, {"x", var("one")}},
       {{"a", var("x")}, {"x", app("y", {var("a")})}},
       0},
      // a's walk of g's first-pass body draws nothing; the checked body has a lambda, so b's
      // walk, a replay of g's own check, draws one name.
      {"an eta-expanded body draws more than its first-pass form",
       {{"a", app("g", {var("one")})}, {"g", var("one")}, {"b", app("g", {var("one")})}},
       {{"a", app("g", {var("one")})}, {"g", lam("w", var("one"))}, {"b", app("g", {var("one")})}},
       1},
      // g walked, then replayed with its two names, then the failure: its names are numbered
      // as without the memory.
      {"a failure after replays",
       {{"f", var("one")}, {"g", g_lams}},
       {{"f", app("y", {var("g"), var("g"), lam("v", app("v", {var("f")}))})}, {"g", g_lams}},
       1},
      // A walk that failed is not remembered: h's walk of g meets the same cycle again and
      // reports it with h's path.
      {"failures are not remembered",
       {{"f", var("g")}, {"g", var("f")}, {"h", var("g")}},
       {{"f", var("g")}, {"g", var("f")}, {"h", var("g")}},
       0},
      // The input's binder z_4 is passed over by the draws, as the input's own identifiers
      // always are, so the renaming meets no capture and the replay draws what a walk would.
      {"a binder with the text of a fresh name",
       {{"f", app("y", {var("g"), var("g")})},
        {"g", lam("x", lam("z_4", app("y", {var("x"), var("z_4")})))}},
       {{"f", app("y", {var("g"), var("g")})}},
       1,
       "z_4"},
  };
  for (const auto& c : cases) {
    PassOutcome plain = run_pass(c, false);
    PassOutcome memo = run_pass(c, true);
    EXPECT_EQ(memo.messages, plain.messages) << c.what;
    EXPECT_EQ(memo.draws, plain.draws) << c.what;
    EXPECT_EQ(memo.counter, plain.counter) << c.what;
    EXPECT_EQ(memo.replays, c.replays) << c.what;
  }
  // The outcomes that the comparisons above rest on.
  EXPECT_EQ(run_pass(cases[2], true).messages[1],
            at_dots("occurrence of x is not guarded\n when checking that (x, a) is guarded in x\n"
                    " when checking that (x) is guarded in a\n when checking that (x) is guarded "
                    "in y @ (a)"));
  EXPECT_EQ(run_pass(cases[3], true).draws, (std::vector<std::uint64_t>{0, 1, 1}));
  EXPECT_EQ(run_pass(cases[4], true).messages[0],
            at_dots("occurrence of f is not guarded\n when checking that (f) is guarded in f\n"
                    " when checking that (f) is guarded in z_6 @ (f)\n when checking that (f) is "
                    "guarded in  [ v ] v @ (f)\n when checking that (f) is guarded in y @ (g, g,  "
                    "[ v ] v @ (f))"));
  EXPECT_EQ(run_pass(cases[6], false).draws, (std::vector<std::uint64_t>{2 + 2}));
}

// d0 unfolds d1, which unfolds d2, and so on; the last leads back to d0, either through a
// cotype constructor or directly.
Signature chain_sig(int n, bool guarded) {
  Signature sig = base_sig();
  // Appending rather than "d" + ...: GCC 12 warns falsely (-Wrestrict) on the latter.
  auto d = [](int i) {
    std::string s = "d";
    s += std::to_string(i);
    return s;
  };
  for (int i = 0; i + 1 < n; ++i) {
    sig.push_back(Dec::def(N(d(i)), fam("stream"), lam("x", app(d(i + 1), {var("x")})), 0));
  }
  // In the guarded form the return to d0 is an argument of cons. Such arguments are not walked, so
  // the check ends there instead of meeting d0 again.
  Tm last = guarded ? lam("x", app("cons", {var("x"), app(d(0), {var("x")})}))
                    : lam("x", app(d(0), {var("x")}));
  sig.push_back(Dec::def(N(d(n - 1)), fam("stream"), last, 0));
  return sig;
}

TEST(CheckGuardedInTm, LongChainOfDefinitions) {
  const int n = 10000;
  Signature sig = chain_sig(n, true);
  // The chain follows the base declarations, so the index equal to their count is d0. This is a
  // reference into sig, which must not grow while it is in use.
  const Dec& first = sig[base_sig().size()];
  reset_uid_counter();
  run_on_large_stack([&] { check_guarded_in_tm({first.name}, *first.body, sig); });
  // One name is drawn for the single lambda of each definition, on top of the starting value 1:
  // 10001 for 10000 definitions.
  EXPECT_EQ(uid_counter, 1u + n);
}

TEST(CheckGuardedInTm, UnguardedChainReportsEveryLevel) {
  const int n = 200;
  Signature sig = chain_sig(n, false);
  const Dec& first = sig[base_sig().size()];
  reset_uid_counter();
  std::string msg;
  run_on_large_stack(
      [&] { msg = failure_of([&] { check_guarded_in_tm({first.name}, *first.body, sig); }); });
  std::string all = "d0";
  for (int i = 1; i < n; ++i) {
    all += ", d";
    all += std::to_string(i);
  }
  std::string innermost = "occurrence of d0 is not guarded\n when checking that (" + all +
                          ") is guarded in d0 " + at_dots("@") + " (z_" + std::to_string(n + 1) +
                          ")\n";
  EXPECT_EQ(msg.substr(0, innermost.size()), innermost);
  std::string outermost = at_dots("\n when checking that (d0) is guarded in  [ x ] d1 @ (x)");
  ASSERT_GE(msg.size(), outermost.size());
  EXPECT_EQ(msg.substr(msg.size() - outermost.size()), outermost);
  // A lambda and an application per definition.
  EXPECT_EQ(std::count(msg.begin(), msg.end(), '\n'), 2 * n);
}

TEST(CheckGuardedInTm, NestingBeyondTheStackIsRefusedNotFatal) {
  Tm body = var("one");
  // Each round wraps the term in one more application, giving 200000 levels with one at the
  // centre. The walk enters the arguments of "y", so its depth follows the nesting.
  for (int i = 0; i < 200000; ++i) body = app("y", {body});
  Signature sig = base_sig();
  sig.push_back(Dec::def(N("f"), fam("stream"), body, 0));
  // The smaller stack size, 8388608, leaves about 42 bytes per level, too little for a recursive
  // walk. The exception must also get out of run_on_large_stack to be seen here.
  EXPECT_THROW(run_on_large_stack([&] { check_guarded_in_tm({N("f")}, body, sig); }, 8 << 20),
               ResourceError);
}

}  // namespace
}  // namespace sigcheck
