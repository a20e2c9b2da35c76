#include "typing_context.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <type_traits>

#include "failure.h"
#include "support.h"
#include "uid.h"
#include "unification.h"

namespace sigcheck {
namespace {

using namespace test;

const Tp nat = fam("nat");

// Prints the entries one at a time through ds_ctxname. The result does not depend on what was
// shown before, unlike that of ds_ctxtype, so tests that compare whole contexts need no baseline
// reset.
std::vector<std::string> shown(const Ctx& c) {
  std::vector<std::string> out;
  for (const CtxEntry* e : c.entries()) out.push_back(ds_ctxname(*e));
  return out;
}

// With both parts empty, a lookup can succeed through the context alone.
const SigPair no_sig{};

// ---------------------------------------------------------------------------------------------
// Creating metavariables.

TEST(TypingContext, NewMetavarsDrawOneNameEach) {
  // After a reset uid_counter is 1 and a draw advances it before use, so the first fresh name ends
  // in 2.
  reset_uid_counter();
  auto [c1, u] = new_metavar_tm(Ctx(), nat);
  EXPECT_EQ(u, "u_2");
  // A term metavariable takes two entries: the one that records its resolution, and in front of it
  // a regular entry with a Gen identifier of the same text that carries its type. Both come from a
  // single draw.
  ASSERT_EQ(c1.entries().size(), 2u);
  EXPECT_EQ(c1.front(), CtxEntry::regular(G("u_2"), nat));
  EXPECT_EQ(c1.rest().front(), uvar("u_2", UvarSort::UvarTm));

  // Type and term metavariables draw from the same counter, hence u_3 here although this context
  // starts empty. A type metavariable has no type to record and takes one entry.
  auto [c2, v] = new_metavar_tp(Ctx());
  EXPECT_EQ(v, "u_3");
  EXPECT_EQ(shown(c2), std::vector<std::string>{"[U][tp]u_3 -> unresolved"});
}

// ---------------------------------------------------------------------------------------------
// Lookups in the context.

TEST(TypingContextLookup, ContextEntriesByText) {
  Tp vec = fam("vec");
  // The signature also declares x and u_8, with types that no context entry uses. A lookup that
  // wrongly passes over a binding in the context then shows up as a wrong type.
  Signature sig = {Dec::decl(N("x"), fam("sigtype"), 0), Dec::decl(N("u_8"), fam("constant"), 3)};
  SigPair sp{sig, {}};
  struct Case {
    const char* what;
    Ctx ctx;
    // The kind of identifier asked for does not matter: N("u_7") and G("u_7") find the same
    // entries by text. The kind of result comes from the entry that matched, so a Gen entry gives
    // IdUvar even when a Name was looked up.
    Id looked_up;
    LookupKind kind;
    Tp type;
  } cases[] = {
      {"newer binding shadows", ctx_of({reg("x", nat), reg("x", vec)}), N("x"),
       LookupKind::IdRegular, nat},
      {"binding shadows the signature", ctx_of({reg("x", vec)}), N("x"), LookupKind::IdRegular,
       vec},
      {"metavariable entry newer than a binding",
       ctx_of({CtxEntry::regular(G("u_7"), nat), reg("u_7", vec)}), N("u_7"), LookupKind::IdUvar,
       nat},
      {"binding newer than a metavariable entry",
       ctx_of({reg("u_7", vec), CtxEntry::regular(G("u_7"), nat)}), G("u_7"), LookupKind::IdRegular,
       vec},
      {"free variable newer", ctx_of({free_var("X", nat), reg("X", vec)}), N("X"),
       LookupKind::IdFree, nat},
      {"binding newer than free variable", ctx_of({reg("X", vec), free_var("X", nat)}), N("X"),
       LookupKind::IdRegular, vec},
      {"Gen finds a free variable by its text", ctx_of({free_var("X", nat)}), G("X"),
       LookupKind::IdFree, nat},
      {"queued equations and metavariables are passed over",
       ctx_of({CtxEntry::eq_tp(vec, vec), uvar("x", UvarSort::UvarTp),
               CtxEntry::eq_tm(var("x"), var("x"), vec, {}), reg("x", nat)}),
       N("x"), LookupKind::IdRegular, nat},
      {"a type metavariable is not in the context", ctx_of({uvar("u_8", UvarSort::UvarTp)}),
       G("u_8"), LookupKind::IdConstant, fam("constant")},
  };
  for (const auto& c : cases) {
    auto r = find_id(c.ctx, c.looked_up, sp);
    ASSERT_TRUE(r) << c.what;
    EXPECT_EQ(r->kind, c.kind) << c.what;
    EXPECT_EQ(r->type, c.type) << c.what;
    // find_id gives an optional and lookup_id the match itself; on success both must agree.
    EXPECT_EQ(lookup_id(c.ctx, c.looked_up, sp).type, c.type) << c.what;
  }
  // The count comes from the declaration of u_8 in the signature, since the type metavariable
  // entry with that text is passed over.
  EXPECT_EQ(find_id(ctx_of({uvar("u_8", UvarSort::UvarTp)}), G("u_8"), sp)->count, 3);
}

TEST(TypingContextLookup, BindingMasksAndCountsNeverDecide) {
  const char* x = "mask_x";
  const auto [a, b] = covering(x);
  Tp vec = fam("vec");
  Signature sig = {Dec::decl(N(x), fam("sigtype"), 0)};
  SigPair sp{sig, {}};
  const Ctx covered = ctx_of({reg(a.c_str(), nat), reg(b.c_str(), nat)});
  EXPECT_EQ(S(x).bloom() & ~(S(a).bloom() | S(b).bloom()), 0u);
  struct Case {
    const char* what;
    Ctx ctx;
    LookupKind kind;
    Tp type;
  } cases[] = {
      {"covering bindings, no x", covered, LookupKind::IdConstant, fam("sigtype")},
      {"x below covering bindings", covered.push(reg(x, vec)).push(reg(a.c_str(), nat)),
       LookupKind::IdRegular, vec},
      {"the newer x shadows", ctx_of({reg(x, vec), reg(a.c_str(), nat), reg(x, nat)}),
       LookupKind::IdRegular, vec},
      {"x as a free variable", ctx_of({reg(b.c_str(), nat), free_var(x, nat)}), LookupKind::IdFree,
       nat},
      {"x as a metavariable's entry", ctx_of({CtxEntry::regular(G(x), nat), reg(a.c_str(), vec)}),
       LookupKind::IdUvar, nat},
  };
  // Another live context binds x: the text is counted, but this context does not have it.
  const Ctx other = ctx_of({reg(x, fam("other"))});
  for (const auto& c : cases) {
    auto r = find_id(c.ctx, N(x), sp);
    ASSERT_TRUE(r) << c.what;
    EXPECT_EQ(r->kind, c.kind) << c.what;
    EXPECT_EQ(r->type, c.type) << c.what;
  }
  EXPECT_EQ(find_id(other, N(x), sp)->type, fam("other"));
}

TEST(TypingContextLookup, BindingsAreCountedWhileTheyLive) {
  const Sym s = S("counted_x");
  ASSERT_EQ(live_bindings(s), 0u);
  {
    Ctx c = ctx_of(
        {reg("counted_x", nat), free_var("counted_x", nat), uvar("counted_x", UvarSort::UvarTp)});
    EXPECT_EQ(live_bindings(s), 2u);  // the metavariable entry binds nothing
    Ctx d = remove_first_name(c, N("counted_x"));
    EXPECT_EQ(live_bindings(s), 2u);  // c still holds both cells, d shares the free variable's
    c = Ctx();
    EXPECT_EQ(live_bindings(s), 1u);
    EXPECT_EQ(find_id(d, N("counted_x"), no_sig)->kind, LookupKind::IdFree);
  }
  EXPECT_EQ(live_bindings(s), 0u);
  EXPECT_FALSE(find_id(Ctx(), N("counted_x"), no_sig));
}

// What the lookup in the context must give: the newest binding with the text, by a plain walk.
std::optional<std::pair<LookupKind, Tp>> walked(const Ctx& ctx, Sym s) {
  // Serves as the reference that find_id is measured against. It compares texts and ignores
  // whether the regular entry has a Name or a Gen identifier, except to choose between IdUvar and
  // IdRegular. Equations and resolution entries bind nothing and are skipped.
  for (const CtxEntry* e : ctx.entries()) {
    if (e->kind == EntryKind::CtxFree && e->text == s) return {{LookupKind::IdFree, e->tp}};
    if (e->kind == EntryKind::CtxRegular && e->id.sym() == s)
      return {{e->id.is_gen() ? LookupKind::IdUvar : LookupKind::IdRegular, e->tp}};
  }
  return std::nullopt;
}

TEST(TypingContextLookup, UniqueBindingsOnSharedTails) {
  // A long shared tail and two branches on it; a text bound once anywhere is found by asking
  // whether its one cell lies below, a text bound twice by the walk.
  auto name = [](const char* prefix, int i) {
    std::string s = prefix;
    s += std::to_string(i);
    return s;
  };
  Ctx base;
  for (int i = 0; i < 300; ++i) {
    // Each of these bindings gets its own type, T0 to T299, so a match on the wrong cell is
    // visible in the type that comes back.
    base = base.push(reg(name("uniq_v", i).c_str(), fam(name("T", i).c_str())));
    // Puts metavariable entries between the named ones, at i = 0, 7, 14 and so on up to 294. The
    // counter is not reset here, so whether u_2 is among them depends on earlier draws; the check
    // is sound either way, because walked gives the expected answer.
    if (i % 7 == 0) base = new_metavar_tm(base, nat).first;
  }
  // Copying a context shares its cells, so a and b have the whole of base as a common tail and
  // differ in what is pushed next.
  Ctx a = base, b = base;
  for (int i = 0; i < 200; ++i) {
    a = a.push(reg(name("uniq_a", i).c_str(), nat));
    // Every fiftieth binding of b is a free variable. Of the names sampled below, uniq_b0 is the
    // one that hits such an entry, since no other multiple of 9 below 200 is also a multiple of
    // 50.
    b = b.push(i % 50 == 0 ? free_var(name("uniq_b", i).c_str(), nat)
                           : reg(name("uniq_b", i).c_str(), nat));
  }
  // uniq_v5 now has two live cells, and a can reach just the older one. A lookup in a must not be
  // misled by the newer cell that lies on the other branch.
  b = b.push(reg("uniq_v5", fam("again")));
  // The sample holds a text bound nowhere, the text bound twice, and a possible metavariable name.
  // The loops add names from the shared tail and from both branches, so in a the uniq_b names must
  // be missing, and in b the uniq_a names.
  std::vector<std::string> names{"uniq_missing", "uniq_v5", "u_2"};
  for (int i = 0; i < 300; i += 13) names.push_back(name("uniq_v", i));
  for (int i = 0; i < 200; i += 9) {
    names.push_back(name("uniq_a", i));
    names.push_back(name("uniq_b", i));
  }
  auto check = [&](const char* which, const Ctx& c) {
    for (const std::string& n : names) {
      auto want = walked(c, S(n.c_str()));
      auto got = find_id(c, N(n.c_str()), no_sig);
      // ASSERT_EQ returns from the lambda, not from the test, so a mismatch ends this one check
      // and the later checks still run. It also guards the dereferences of want below.
      ASSERT_EQ(got.has_value(), want.has_value()) << which << " " << n;
      if (!got) continue;
      EXPECT_EQ(got->kind, want->first) << which << " " << n;
      EXPECT_EQ(got->type, want->second) << which << " " << n;
    }
  };
  check("base", base);
  check("a", a);
  check("b", b);
  EXPECT_EQ(find_id(b, N("uniq_v5"), no_sig)->type, fam("again"));
  b = Ctx();  // the newest binding of uniq_v5 goes; the older one is found by the walk
  // Destroying b removed cells while a still shares base, so the whole sample is checked again for
  // a.
  check("a, b gone", a);
  EXPECT_EQ(find_id(a, N("uniq_v5"), no_sig)->type, fam("T5"));
}

TEST(TypingContextLookup, WeakLookupNeverGivesUvar) {
  // The entry for u_7 has a Gen identifier, for which find_id would report IdUvar. The weak lookup
  // reports IdRegular for the same entry.
  Ctx c = ctx_of({CtxEntry::regular(G("u_7"), mk_arrow(nat, nat)), free_var("X", nat)});
  Signature sig = {Dec::decl(N("k"), mk_arrow(nat, mk_type()), 2)};
  SigPair sp{sig, {}};
  auto m = lookup_id_weaktp(c, N("u_7"), sp);
  EXPECT_EQ(m.kind, LookupKind::IdRegular);
  // The weak type keeps the arrows and drops what stands at their ends: nat -> nat and, for k
  // below, nat -> type both print as * -> *.
  EXPECT_EQ(ds_weaktp(m.type), "* -> *");
  EXPECT_EQ(lookup_id_weaktp(c, N("X"), sp).kind, LookupKind::IdFree);
  auto k = lookup_id_weaktp(c, N("k"), sp);
  EXPECT_EQ(k.kind, LookupKind::IdConstant);
  EXPECT_EQ(k.count, 2);
  EXPECT_EQ(ds_weaktp(k.type), "* -> *");
  // A failed weak lookup has a message of its own, which names the identifier but does not print
  // the context, so no baseline reset is needed here.
  EXPECT_EQ(failure_of([&] { lookup_id_weaktp(c, N("q"), sp); }),
            "tcc88: lookup not found when looking up q");
  // The weak type is taken of the match only, and its failure passes through.
  Ctx holey = ctx_of({reg("h", mk_arrow(mk_family_app(Id::placeholder()), nat))});
  EXPECT_EQ(failure_of([&] { lookup_id_weaktp(holey, N("h"), sp); }),
            "ast46: cannot get weak type containing a placeholder");
}

TEST(TypingContextLookup, LookupFailureShowsTheContext) {
  // The failure message contains the context as a difference against the last shown one, so its
  // text depends on the baseline.
  reset_last_shown_ctx();
  EXPECT_FALSE(find_id(Ctx(), N("q"), no_sig));
  EXPECT_EQ(failure_of([] { lookup_id(Ctx(), N("q"), no_sig); }),
            "tcc85: lookup not found\n when looking up q in context  \tin context {} (additions "
            "only)");
  // No second reset is needed: the failure above printed an empty context and left that as the
  // baseline, so x counts as an addition.
  EXPECT_EQ(failure_of([] { lookup_id(ctx_of({reg("x", nat)}), N("q"), no_sig); }),
            "tcc85: lookup not found\n when looking up q in context  \tin context {+ [r]x : nat} "
            "(additions only)");
}

// ---------------------------------------------------------------------------------------------
// Lookups in the signatures: the reach of each pass and the malformed entries.

enum class Reach { NotFound, Constant, Rec, Forward };

TEST(TypingContextLookup, ReachOfBothPasses) {
  // a : type.  d : a = b1.  cur : a.  late : a.  dlate : a = b4.
  Tp a = fam("a");
  // Builds the same five entries at positions 0 to 4. With counted set, a gets the count 2 and the
  // others 0; without it the counts are absent, which is how an entry looks before the first pass
  // has handled it.
  auto decls = [&](bool counted, Tm d_body) {
    std::optional<int> n = counted ? std::optional<int>(0) : std::nullopt;
    return Signature{Dec::decl(N("a"), mk_type(), counted ? std::optional<int>(2) : std::nullopt),
                     Dec::def(N("d"), a, d_body, n), Dec::decl(N("cur"), a, n),
                     Dec::decl(N("late"), a, n), Dec::def(N("dlate"), a, var("b4"), n)};
  };
  // raw stands for the input, first for the result of the first pass, and second for a result in
  // which the body of d has been replaced. The different body shows from which array a definition
  // was taken.
  Signature raw = decls(false, var("b1"));
  Signature first = decls(true, var("b1"));
  Signature second = decls(true, var("checked"));
  // Gives the local part as the first l entries of one array and the global part as the entries
  // from g onward of another. SigPair holds spans, so the arrays must outlive it; here they are
  // locals of the test.
  auto split = [](const Signature& local, std::size_t l, const Signature& global, std::size_t g) {
    return SigPair{std::span<const Dec>(local).first(l), std::span<const Dec>(global).subspan(g)};
  };
  // Position 2 makes a and d local and leaves cur, late and dlate global. A declaration in the
  // global part is not found, while a definition there is found if it has a count and is a failure
  // if it has none. So dlate fails against raw but gives b4 against first, and late becomes a
  // constant once position 4 has moved it into the local part.
  struct Case {
    const char* pass;
    SigPair sig;
    const char* name;
    Reach reach;
    const char* body = "";
  } cases[] = {
      {"first, at cur", split(first, 2, raw, 2), "a", Reach::Constant},
      {"first, at cur", split(first, 2, raw, 2), "d", Reach::Rec, "b1"},
      {"first, at cur", split(first, 2, raw, 2), "cur", Reach::NotFound},
      {"first, at cur", split(first, 2, raw, 2), "late", Reach::NotFound},
      {"first, at cur", split(first, 2, raw, 2), "dlate", Reach::Forward},
      {"first, at d", split(first, 1, raw, 1), "d", Reach::Forward},
      {"second, at d", split(first, 1, first, 1), "a", Reach::Constant},
      {"second, at d", split(first, 1, first, 1), "d", Reach::Rec, "b1"},
      {"second, at d", split(first, 1, first, 1), "cur", Reach::NotFound},
      {"second, at d", split(first, 1, first, 1), "dlate", Reach::Rec, "b4"},
      {"second, at dlate", split(second, 4, first, 4), "d", Reach::Rec, "checked"},
      {"second, at dlate", split(second, 4, first, 4), "late", Reach::Constant},
  };
  const std::string forward =
      "definitions can only be forward referenced in defintiion body, encoutered \n"
      "              a definition with same name but is unchecked. ";
  for (const auto& c : cases) {
    std::string what = std::string(c.pass) + " looking up " + c.name;
    // An unchecked definition ahead is reported by a failure and not by an empty result, so it has
    // to be handled before find_id is called for its value.
    if (c.reach == Reach::Forward) {
      EXPECT_EQ(failure_of([&] { find_id(Ctx(), N(c.name), c.sig); }), forward) << what;
      continue;
    }
    auto r = find_id(Ctx(), N(c.name), c.sig);
    if (c.reach == Reach::NotFound) {
      EXPECT_FALSE(r) << what;
      continue;
    }
    ASSERT_TRUE(r) << what;
    if (c.reach == Reach::Constant) {
      EXPECT_EQ(r->kind, LookupKind::IdConstant) << what;
      // a is the one entry given a count of 2, so a count taken from the wrong entry would be
      // noticed.
      EXPECT_EQ(r->count, std::string(c.name) == "a" ? 2 : 0) << what;
    } else {
      EXPECT_EQ(r->kind, LookupKind::IdRecConstant) << what;
      EXPECT_EQ(r->body, var(c.body)) << what;
      EXPECT_EQ(r->type, a) << what;
    }
  }
}

TEST(TypingContextLookup, MalformedSignatureEntries) {
  Id _ = Id::placeholder();
  Tp a = fam("a");
  struct Case {
    const char* what;
    Signature local, global;
    const char* name;
    // The message prints the part from the malformed entry to its end and leaves out what came
    // before: in the first case a is missing from the text. The local part is read from its front
    // and reading stops at the first match, so a bad entry behind the match does no harm, while
    // one before it, or the match itself, makes the lookup fail.
    std::string failure;  // empty: the lookup succeeds
  } cases[] = {
      {"passing a local declaration named _",
       {Dec::decl(N("a"), mk_type(), 0), Dec::decl(_, mk_type(), 0),
        Dec::decl(N("b"), mk_type(), 0)},
       {},
       "b",
       "malformed local signature [decl]: \n_ (0) : type.\nb (0) : type"},
      {"matching before the entry named _",
       {Dec::decl(N("a"), mk_type(), 0), Dec::decl(_, a, 0), Dec::decl(N("b"), a, 0)},
       {},
       "a",
       ""},
      {"a local declaration without count",
       {Dec::decl(N("a"), mk_type())},
       {},
       "a",
       "malformed local signature [decl]: \na : type"},
      {"a local definition with a count other than 0",
       {Dec::def(N("d"), a, var("x"), 1), Dec::decl(N("b"), a, 0)},
       {},
       "b",
       "malformed local signature [def]: \nd (1) : a = x.\nb (0) : a"},
      {"a local definition named _",
       {Dec::def(_, a, var("x"), 0)},
       {},
       "q",
       "malformed local signature [def]: \n_ (0) : a = x"},
      {"a global definition named _",
       {},
       {Dec::decl(N("c"), a), Dec::def(_, a, var("x")), Dec::def(N("e"), a, var("y"), 0)},
       "e",
       "malformed global signature: \n_ : a = x.\ne (0) : a = y"},
      {"global declarations are not tested",
       {},
       {Dec::decl(_, a), Dec::def(N("e"), a, var("y"), 0)},
       "e",
       ""},
  };
  for (const auto& c : cases) {
    // The spans refer to the vectors inside c, which stay alive for the whole iteration.
    SigPair sp{c.local, c.global};
    std::string got = failure_of([&] { find_id(Ctx(), N(c.name), sp); });
    // failure_of returns the text "(no failure)" when the call completes, and the empty string in
    // the table stands for that.
    EXPECT_EQ(got, c.failure.empty() ? "(no failure)" : c.failure) << c.what;
  }
}

// ---------------------------------------------------------------------------------------------
// Scopes.

TEST(TypingContextScope, WithNewName) {
  Ctx base = ctx_of({reg("y", nat)});
  auto [same, n] = with_new_name(base, Id::placeholder(), nat,
                                 [](const Ctx& c) { return std::pair<Ctx, int>(c, 7); });
  EXPECT_TRUE(same.same_list(base));
  EXPECT_EQ(n, 7);

  // What f adds in front of the binding stays; the binding goes, found by its identifier
  // although a solution rewrote its type meanwhile.
  reset_uid_counter();
  auto [out, seen] = with_new_name(base, N("x"), nat, [](const Ctx& c) {
    Ctx rewritten = c.rest().push(reg("x", fam("vec")));
    return std::pair<Ctx, std::vector<std::string>>(new_metavar_tm(rewritten, nat).first, shown(c));
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"[r]x : nat", "[r]y : nat"}));
  EXPECT_EQ(shown(out),
            (std::vector<std::string>{"[r]u_2 : nat", "[U][tm]u_2 -> unresolved", "[r]y : nat"}));

  // A nested scope of the same name removes its own, newer binding.
  auto [nested, inner] = with_new_name(base, N("x"), nat, [](const Ctx& c) {
    return with_new_name(c, N("x"), fam("vec"), [](const Ctx& d) {
      return std::pair<Ctx, std::vector<std::string>>(d, shown(d));
    });
  });
  EXPECT_EQ(inner, (std::vector<std::string>{"[r]x : vec", "[r]x : nat", "[r]y : nat"}));
  EXPECT_EQ(shown(nested), std::vector<std::string>{"[r]y : nat"});

  // The form for an f that returns its context alone: the same removal, and nothing opened for
  // the placeholder.
  reset_uid_counter();
  Ctx grown =
      with_new_name(base, N("x"), nat, [](const Ctx& c) { return new_metavar_tp(c).first; });
  EXPECT_EQ(shown(grown), (std::vector<std::string>{"[U][tp]u_2 -> unresolved", "[r]y : nat"}));
  EXPECT_TRUE(
      with_new_name(base, Id::placeholder(), nat, [](const Ctx& c) { return c; }).same_list(base));
}

TEST(TypingContextScope, RemoveFirstNameIsStructural) {
  Ctx c = ctx_of({free_var("x", nat), CtxEntry::regular(G("x"), nat), reg("y", nat),
                  reg("x", fam("a")), reg("x", fam("b"))});
  // Removal goes by the whole identifier and looks at regular entries. The free variable x and the
  // Gen entry x have the same text and stay, and of the two Name bindings the newer one, of type
  // a, is taken out.
  EXPECT_EQ(shown(remove_first_name(c, N("x"))),
            (std::vector<std::string>{"[F]x : nat", "[r]x : nat", "[r]y : nat", "[r]x : b"}));
  EXPECT_EQ(shown(remove_first_name(c, G("x"))),
            (std::vector<std::string>{"[F]x : nat", "[r]y : nat", "[r]x : a", "[r]x : b"}));
  // The tail behind the removed binding is kept as it is.
  EXPECT_TRUE(
      remove_first_name(c, N("x")).rest().rest().rest().same_list(c.rest().rest().rest().rest()));
}

// Removing several bindings at once leaves what removing them in turn leaves, whatever
// their order: each identifier takes as many of its newest bindings as it is listed.
TEST(TypingContextScope, RemoveFirstNamesAsInTurn) {
  reset_uid_counter();
  Ctx base = ctx_of({reg("x", nat), free_var("X", nat), reg("y", nat), reg("x", fam("a"))});
  Ctx c = new_metavar_tp(base.push(reg("z", nat)).push(reg("x", fam("b")))).first;
  c = c.push(CtxEntry::regular(G("y"), nat)).push(reg("w", nat));
  struct Case {
    const char* what;
    std::vector<Id> xs;
  };
  const std::vector<Case> cases = {
      {"nothing", {}},
      {"one", {N("z")}},
      {"a chain, innermost first", {N("w"), N("x"), N("z")}},
      {"the same name twice takes its two newest", {N("x"), N("x")}},
      {"an older binding of a name listed after a newer one", {N("y"), N("x"), N("x")}},
      {"a Gen and a Name of one text are told apart", {G("y"), N("y")}},
      {"a free variable is no binding, a missing name is passed", {N("X"), N("q"), N("w")}},
      {"more of a name than it has", {N("x"), N("x"), N("x"), N("x")}},
  };
  for (const Case& k : cases) {
    Ctx in_turn = c;
    for (const Id& x : k.xs) in_turn = remove_first_name(in_turn, x);
    EXPECT_EQ(shown(remove_first_names(c, k.xs)), shown(in_turn)) << k.what;
  }
  // The entries below the deepest binding removed are the very cells of the context.
  EXPECT_TRUE(
      remove_first_names(c, std::vector<Id>{N("w"), N("z")}).rest().rest().rest().same_list(base));
}

TEST(TypingContextScope, StartsNonLowercase) {
  for (const char* s : {"Nat", "N1", "1x", "_x", "\x80x", "\xFF", "Zed", "{"})
    EXPECT_TRUE(starts_non_lowercase(s)) << s;
  for (const char* s : {"nat", "zero", "a", "z_3"}) EXPECT_FALSE(starts_non_lowercase(s)) << s;
}

TEST(TypingContextScope, CollectVars) {
  Ctx c = ctx_of({CtxEntry::eq_tp(nat, nat), free_var("Y", fam("b")), reg("x", fam("a")),
                  CtxEntry::regular(G("u_3"), nat), uvar("u_3", UvarSort::UvarTm),
                  free_var("X", nat), reg("w", nat)});
  auto pairs = [](const std::vector<VarInScope>& vars) {
    std::vector<std::pair<Id, Tp>> out;
    for (const VarInScope& v : vars) out.emplace_back(v.id, *v.tp);
    return out;
  };
  auto all = pairs(collect_all_vars(c));
  auto frees = pairs(collect_all_free_vars(c));
  std::vector<std::pair<Id, Tp>> want_all = {
      {N("w"), nat}, {N("X"), nat}, {N("x"), fam("a")}, {N("Y"), fam("b")}};
  std::vector<std::pair<Id, Tp>> want_free = {{N("X"), nat}, {N("Y"), fam("b")}};
  EXPECT_EQ(all, want_all);
  EXPECT_EQ(frees, want_free);
}

// The terms that a metavariable over the variables in scope is applied to: each variable
// eta-expanded at its type. At a type that is no Pi type that is one node, built once for its
// entry; an arrow's expansion draws its binders anew each time, as every expansion does.
TEST(TypingContextScope, VarTerms) {
  Ctx c = ctx_of({reg("f", mk_arrow(nat, nat)), free_var("X", nat), reg("x", fam("a"))});
  const auto vars = collect_all_vars(c);
  const std::vector<std::pair<Id, Tp>> want = {
      {N("x"), fam("a")}, {N("X"), nat}, {N("f"), mk_arrow(nat, nat)}};
  ASSERT_EQ(vars.size(), want.size());
  for (std::size_t i = 0; i < vars.size(); ++i) {
    EXPECT_EQ(vars[i].id, want[i].first) << i;
    EXPECT_EQ(*vars[i].tp, want[i].second) << i;
  }
  ASSERT_EQ(collect_all_free_vars(c).size(), 1u);
  EXPECT_EQ(collect_all_free_vars(c)[0].id, N("X"));
  for (const VarInScope& v : vars) {
    reset_uid_counter();
    const Tm want = eta_expand(mk_var(v.id), to_weak(*v.tp));
    reset_uid_counter();
    const Tm first = var_term(v);
    EXPECT_EQ(first, want) << ds_tm(first);
    const Tm second = var_term(v);
    EXPECT_EQ(second.same_node(first), !v.tp->is_pi()) << ds_tm(first);
    if (v.tp->is_pi()) {
      EXPECT_NE(ds_tm(second), ds_tm(first));
    }
  }
}

// The variables of contexts asked in turn, each made from the last or beside it, list as a
// walk of their entries does: the listing of the last one is taken again only where it holds.
TEST(TypingContextScope, VarListingsOfRelatedContexts) {
  auto plain = [](const Ctx& c, bool free_only) {
    std::vector<std::pair<Id, Tp>> out;
    for (const CtxEntry* e : c.entries()) {
      if (e->kind == EntryKind::CtxFree) out.push_back({Id::name(e->text), e->tp});
      if (!free_only && e->kind == EntryKind::CtxRegular && e->id.is_name())
        out.push_back({e->id, e->tp});
    }
    std::reverse(out.begin(), out.end());
    return out;
  };
  auto listed = [](const std::vector<VarInScope>& vs) {
    std::vector<std::pair<Id, Tp>> out;
    for (const VarInScope& v : vs) out.push_back({v.id, *v.tp});
    return out;
  };
  auto grown = [](Ctx c, int from, int n) {
    for (int i = from; i < from + n; ++i) {
      std::string x = std::to_string(i);
      x.insert(x.begin(), i % 3 == 0 ? 'V' : 'v');
      c = c.push(i % 3 == 0 ? free_var(x, nat) : reg(x, fam(x)));
    }
    return c;
  };
  reset_uid_counter();
  const Ctx base = grown(Ctx(), 0, 40);
  const Ctx few = new_metavar_tp(grown(base, 40, 3)).first;
  const Ctx beside = grown(base, 50, 3);  // as deep as `few`, other cells
  std::vector<std::pair<const char*, Ctx>> asked = {
      {"the base", base},
      {"a few cells on top", few},
      {"the same again", few},
      {"more cells on top than are walked", grown(few, 60, 20)},
      {"a context beside the last", beside},
      {"a shadowing binding on top", beside.push(reg("v1", nat))},
      {"the prefix of the last", base},
      {"empty", Ctx()},
      {"a few on top of the base", grown(base, 80, 2)},
  };
  // The terms of the variables, as the spine of a hole over them: each is the bare variable.
  auto terms = [](const Spine& sp) {
    std::vector<std::pair<Id, Tp>> out;
    for (const Tm& m : sp) {
      EXPECT_TRUE(m.is_head_spine() && m.spine().empty()) << ds_tm(m);
      out.push_back({m.head(), Tp()});
    }
    return out;
  };
  auto ids = [](std::vector<std::pair<Id, Tp>> v) {
    for (auto& p : v) p.second = Tp();
    return v;
  };
  for (const auto& [what, c] : asked) {
    EXPECT_EQ(listed(collect_all_vars(c)), plain(c, false)) << what;
    EXPECT_EQ(listed(collect_all_free_vars(c)), plain(c, true)) << what;
    EXPECT_EQ(terms(all_var_terms(c)), ids(plain(c, false))) << what;
    EXPECT_EQ(terms(all_free_var_terms(c)), ids(plain(c, true))) << what;
  }
  // A variable of a Pi type draws its term's binder at every hole, after the terms that the
  // holes share, and the variables after it are taken in turn.
  const Ctx with_f = few.push(reg("f", mk_arrow(nat, nat))).push(reg("y", nat));
  for (int i = 0; i < 2; ++i) {
    reset_uid_counter();
    std::vector<Tm> want;
    for (const auto& [id, tp] : plain(with_f, false))
      want.push_back(eta_expand(mk_var(id), to_weak(tp)));
    const std::string next = nextz();
    reset_uid_counter();
    const Spine got = all_var_terms(with_f);
    EXPECT_EQ(std::vector<Tm>(got.begin(), got.end()), want) << i;
    EXPECT_EQ(nextz(), next) << i;
  }
  // A context listed, then gone: another made in its room lists its own cells.
  for (int i = 0; i < 2; ++i) {
    {
      Ctx gone = grown(base, 90, 3);
      collect_all_vars(gone);
      collect_all_free_vars(gone);
    }
    const Ctx next = grown(base, 95, 3);
    EXPECT_EQ(listed(collect_all_vars(next)), plain(next, false));
    EXPECT_EQ(listed(collect_all_free_vars(next)), plain(next, true));
  }
}

// ---------------------------------------------------------------------------------------------
// Name resolution.

TEST(TypingContextResolve, ImplicitFreeVariables) {
  reset_uid_counter();
  // A name starting with an upper-case letter that is found nowhere becomes a free variable. Its
  // type is unknown, so a type metavariable is created first and the variable is pushed in front
  // of it.
  auto x = resolve_id(Ctx(), N("X"), no_sig);
  Tp tx = fam(G("u_2"));
  ASSERT_TRUE(x.found);
  EXPECT_EQ(x.found->kind, LookupKind::IdFree);
  EXPECT_EQ(x.found->type, tx);
  EXPECT_EQ(x.id, N("X"));
  EXPECT_EQ(shown(x.ctx), (std::vector<std::string>{"[F]X : u_2", "[U][tp]u_2 -> unresolved"}));

  // The new type may depend on the variables already in scope, so u_3 is applied to X. The context
  // grows by two entries again, from two to four.
  auto y = resolve_id(x.ctx, N("Y"), no_sig);
  EXPECT_EQ(y.found->type, fam(G("u_3"), {var("X")}));
  EXPECT_EQ(y.ctx.entries().size(), 4u);
  EXPECT_EQ(y.ctx.front(), free_var("Y", fam(G("u_3"), {var("X")})));

  // A name that is found changes neither the context nor the counter.
  auto again = resolve_id(y.ctx, N("X"), no_sig);
  EXPECT_TRUE(again.ctx.same_list(y.ctx));
  EXPECT_EQ(again.found->type, tx);
  EXPECT_EQ(uid_counter, 3u);

  // A lower-case name gets no implicit binding and fails. A Gen identifier that is not found does
  // neither: its result is simply empty, and the counter stays where it is.
  EXPECT_EQ(failure_of([&] { resolve_id(y.ctx, N("c"), no_sig); }),
            "tcc68: name c not found in context");
  EXPECT_FALSE(resolve_id(y.ctx, G("u_9"), no_sig).found);
  EXPECT_EQ(uid_counter, 3u);
}

TEST(TypingContextResolve, FreeVariableArgumentsAreEtaExpanded) {
  // The metavariable's name is drawn before the expansions' names.
  reset_uid_counter();
  // The arguments follow the order in which the variables were bound, A before F, although F is
  // listed first here. F has an arrow type, so it is passed as a lambda and not as a bare name.
  Ctx c = ctx_of({free_var("F", mk_arrow(nat, nat)), free_var("A", nat)});
  auto r = resolve_id(c, N("B"), no_sig);
  EXPECT_EQ(ds_tp(r.found->type), "u_2" + D + "(A,  [ z_3 ] F" + D + "(z_3))");
}

// ---------------------------------------------------------------------------------------------
// Abstraction over variables.

TEST(TypingContextAbstract, OverTypesAndTerms) {
  Signature sig = {Dec::decl(N("c"), nat, 0)};
  SigPair sp{sig, {}};
  // The type of y mentions x, so x has to end up outside y: the first variable in the list becomes
  // the outermost binder and captures the x in this type.
  Tp dx = fam("vec", {var("x")});
  Ctx c = ctx_of({reg("y", dx), CtxEntry::regular(G("u_4"), nat), free_var("x", nat)});
  Tp body = fam("C");
  EXPECT_EQ(abstract_over_tp(c, {N("x"), N("y")}, body, sp),
            mk_pi(N("x"), nat, mk_pi(N("y"), dx, body)));
  EXPECT_EQ(abstract_over_tp(c, {}, body, sp), body);

  // The variant for a term with its type accepts the metavariable entry u_4 and binds it in both
  // results. abstract_over_tp rejects the same identifier, as the cases below show.
  auto [m, t] = abstract_over_tm_tp(c, {N("x"), N("y"), G("u_4")}, {var("M"), body}, sp);
  EXPECT_EQ(m, mk_lam(N("x"), mk_lam(N("y"), mk_lam(G("u_4"), var("M")))));
  EXPECT_EQ(t, mk_pi(N("x"), nat, mk_pi(N("y"), dx, mk_pi(G("u_4"), nat, body))));

  // Unfit are identifiers that are not found, constants from the signature, and metavariable
  // entries. Since the list is handled from its end, {c, q, x} gets past x and fails at q, before
  // c is reached.
  struct Case {
    std::vector<Id> vars;
    const char* failure;
  } cases[] = {
      {{N("x"), N("q")}, "tcc97: name not found in context"},
      {{N("c")}, "tcc96: cannot abstract over non-bound variables"},
      {{G("u_4")}, "tcc96: cannot abstract over non-bound variables"},
      // Innermost first: the last unfit variable decides.
      {{N("q"), N("c")}, "tcc96: cannot abstract over non-bound variables"},
      {{N("c"), N("q"), N("x")}, "tcc97: name not found in context"},
  };
  for (const auto& k : cases)
    EXPECT_EQ(failure_of([&] { abstract_over_tp(c, k.vars, body, sp); }), k.failure);

  // Here a missing variable is reported by the general lookup failure, which prints the context,
  // so the baseline must be reset first.
  reset_last_shown_ctx();
  EXPECT_EQ(failure_of([&] {
              abstract_over_tm_tp(c, {N("q"), N("x")}, {var("M"), body}, sp);
            }),
            "tcc85: lookup not found\n when looking up q in context  \tin context {+ [r]y : vec" +
                D + "(x)" + SEP + "+ [r]u_4 : nat" + SEP + "+ [F]x : nat} (additions only)");
}

// The holes of one term are abstracted over the same long list of variables one after another:
// an abstraction that repeats the last one (the same variables, the same types as looked up, an
// equal body) is that one's value; any difference, or a failed lookup, is not.
TEST(TypingContextAbstract, LongAbstractionsRepeated) {
  constexpr int kN = 20;
  std::vector<Id> vars;
  Ctx c, shadowed;
  for (int i = 0; i < kN; ++i) {
    vars.push_back(N(std::string("x").append(std::to_string(i))));
    c = c.push(reg(vars.back().text().c_str(), nat));
    if (i == 5) shadowed = c.push(reg("x3", fam("vec")));
  }
  for (int i = 6; i < kN; ++i) shadowed = shadowed.push(reg(vars[i].text().c_str(), nat));
  auto plain = [&](const Ctx& ctx, const std::vector<Id>& vs, Tp body) {
    for (auto it = vs.rbegin(); it != vs.rend(); ++it)
      body = mk_pi(*it, find_id(ctx, *it, no_sig)->type, body);
    return body;
  };
  const Tp first = abstract_over_tp(c, vars, nat, no_sig);
  EXPECT_EQ(first, plain(c, vars, nat));
  EXPECT_TRUE(abstract_over_tp(c, vars, fam("nat"), no_sig).same_node(first));  // an equal body
  const Tp other_body = abstract_over_tp(c, vars, fam("vec"), no_sig);
  EXPECT_EQ(other_body, plain(c, vars, fam("vec")));
  EXPECT_EQ(abstract_over_tp(shadowed, vars, fam("vec"), no_sig),
            plain(shadowed, vars, fam("vec")));
  std::vector<Id> fewer(vars.begin() + 1, vars.end()), swapped = vars;
  std::swap(swapped[0], swapped[1]);
  EXPECT_EQ(abstract_over_tp(c, fewer, fam("vec"), no_sig), plain(c, fewer, fam("vec")));
  EXPECT_EQ(abstract_over_tp(c, swapped, fam("vec"), no_sig), plain(c, swapped, fam("vec")));
  const Tp again = abstract_over_tp(c, swapped, fam("vec"), no_sig);
  EXPECT_EQ(again, plain(c, swapped, fam("vec")));
  // The same variables, one missing from the context: the lookup fails as before.
  EXPECT_EQ(failure_of([&] {
              abstract_over_tp(remove_first_name(c, vars[4]), swapped, fam("vec"), no_sig);
            }),
            "tcc97: name not found in context");
}

// An abstraction over a long pattern just tested in its context reads the types where the
// test found the variables: it gives what the lookups give, in that context and no other.
TEST(TypingContextAbstract, AbstractionsOverATestedPattern) {
  constexpr int kN = 20;
  std::vector<Id> vars;
  std::vector<Tm> args;
  Ctx c;
  for (int i = 0; i < kN; ++i) {
    vars.push_back(N(std::string("x").append(std::to_string(i))));
    args.push_back(mk_var(vars.back()));
    c = i % 4 == 0 ? c.push(free_var(vars.back().text(), fam("vec")))
                   : c.push(reg(vars.back().text().c_str(), nat));
  }
  const Spine sp(args);
  auto plain = [&](const Ctx& ctx, Tp body) -> std::string {
    for (auto it = vars.rbegin(); it != vars.rend(); ++it) {
      const auto r = find_id(ctx, *it, no_sig);
      if (!r) return "fails: tcc97";
      if (r->kind != LookupKind::IdRegular && r->kind != LookupKind::IdFree) return "fails: tcc96";
      body = mk_pi(*it, r->type, body);
    }
    return ds_tp(body);
  };
  auto tested = [&](const Ctx& tested_in, const Ctx& abstracted_in) -> std::string {
    EXPECT_EQ(check_spine_is_pattern(tested_in, sp, no_sig), vars);
    try {
      return ds_tp(abstract_over_tp(abstracted_in, vars, fam("b"), no_sig));
    } catch (const Failure& f) {
      return "fails: " + f.message().substr(0, 5);
    }
  };
  const Ctx shadowed = c.push(reg("x3", fam("vec")));
  // A metavariable's type entry of a variable's text: a binding to the test, none to abstract.
  const Ctx gen = c.push(CtxEntry::regular(G("x7"), nat));
  struct Case {
    const char* what;
    Ctx tested_in, abstracted_in;
  };
  const std::vector<Case> cases = {
      {"the same context", c, c},
      {"a newer binding of one", shadowed, shadowed},
      {"tested in another context", c, shadowed},
      {"tested in the other", shadowed, c},
      {"a metavariable's entry of one's text", gen, gen},
  };
  for (const Case& k : cases)
    EXPECT_EQ(tested(k.tested_in, k.abstracted_in), plain(k.abstracted_in, fam("b"))) << k.what;
  // Tested in a context that went, abstracted in one made in its room.
  for (int round = 0; round < 2; ++round) {
    {
      const Ctx gone = c.push(reg("x5", fam("vec")));
      check_spine_is_pattern(gone, sp, no_sig);
    }
    const Ctx next = c.push(reg("x6", fam("other")));
    EXPECT_EQ(ds_tp(abstract_over_tp(next, vars, fam("b"), no_sig)), plain(next, fam("b")));
  }
}

// A long pattern that begins with the very arguments of the one tested last, in that test's
// context with cells on top, takes the bindings found then where no cell on top can hide one:
// its variables, failures and the abstraction over it are those of a test that finds each
// variable again.
TEST(TypingContextAbstract, PatternsThatBeginWithTheLastOne) {
  constexpr int kN = 20;
  std::vector<Tm> args;
  Ctx c = ctx_of({reg("w", fam("vec"))});
  for (int i = 0; i < kN; ++i) {
    const std::string x = numbered("x", i);
    args.push_back(var(x));
    c = i % 4 == 0 ? c.push(free_var(x, fam("vec"))) : c.push(reg(x, nat));
  }
  const Spine sp(args);
  auto with = [&](std::vector<Tm> prefix, std::vector<Tm> more) {
    prefix.insert(prefix.end(), more.begin(), more.end());
    return Spine(std::move(prefix));
  };
  // Another long pattern elsewhere, tested first, leaves nothing to take.
  std::vector<Tm> others;
  for (int i = 0; i < kN; ++i) others.push_back(var(numbered("o", i)));
  Ctx elsewhere;
  for (int i = 0; i < kN; ++i) elsewhere = elsewhere.push(reg(numbered("o", i), nat));
  const Spine other(others);
  auto outcome = [&](const Ctx& ctx, const Spine& sp2) -> std::string {
    std::string out;
    try {
      std::vector<Id> vars = check_spine_is_pattern(ctx, sp2, no_sig);
      for (const Id& x : vars) out += x.text() + " ";
      out += ds_tp(abstract_over_tp(ctx, vars, fam("b"), no_sig));
    } catch (const Failure& f) {
      out += "fails: " + f.message();
    }
    return out;
  };
  std::vector<Tm> same_names;
  for (int i = 0; i < kN; ++i) same_names.push_back(var(numbered("x", i)));
  struct Case {
    const char* what;
    Ctx ctx;
    Spine spine;
  };
  const std::vector<Case> cases = {
      {"a variable bound since", c.push(reg("y", nat)), with(args, {var("y")})},
      {"the same pattern in the same context", c, sp},
      {"a newer binding of a tested variable", c.push(reg("x3", fam("vec"))).push(reg("y", nat)),
       with(args, {var("y")})},
      {"an arrow's binder since", c.push(reg("_", nat)).push(reg("y", nat)),
       with(args, {var("y")})},
      {"a tested variable again", c.push(reg("y", nat)), with(args, {var("y"), var("x5")})},
      {"a variable bound since, twice", c.push(reg("y", nat)), with(args, {var("y"), var("y")})},
      {"a variable bound before, not tested", c.push(reg("y", nat)), with(args, {var("w")})},
      {"the same names in other nodes", c.push(reg("y", nat)), with(same_names, {var("y")})},
      {"a metavariable's entry of a tested text since",
       c.push(CtxEntry::regular(G("x7"), nat)).push(reg("y", nat)), with(args, {var("y")})},
      {"more cells since than are looked at",
       [&] {
         Ctx k = c;
         for (int i = 0; i < 20; ++i) k = k.push(reg(numbered("y", i), nat));
         return k;
       }(),
       with(args, {var("y0")})},
  };
  // The same through the test that may hand back the kept list itself, with what names it.
  auto outcome_in = [&](const Ctx& ctx, const Spine& sp2) -> std::string {
    std::string out;
    try {
      std::vector<Id> own;
      std::uint64_t kept_as = 0;
      const std::vector<Id>& vars = check_spine_is_pattern_in(ctx, sp2, no_sig, own, &kept_as);
      for (const Id& x : vars) out += x.text() + " ";
      out += ds_tp(abstract_over_tp(ctx, vars, fam("b"), no_sig, kept_as));
    } catch (const Failure& f) {
      out += "fails: " + f.message();
    }
    return out;
  };
  for (const Case& k : cases) {
    check_spine_is_pattern(elsewhere, other, no_sig);
    const std::string found_again = outcome(k.ctx, k.spine);
    check_spine_is_pattern(c, sp, no_sig);
    EXPECT_EQ(outcome(k.ctx, k.spine), found_again) << k.what;
    check_spine_is_pattern(c, sp, no_sig);
    EXPECT_EQ(outcome_in(k.ctx, k.spine), found_again) << k.what;
  }
}

// ---------------------------------------------------------------------------------------------
// Metavariables for the arguments of a spine.

TEST(TypingContextMetavars, NewMetavarsOverADependentType) {
  reset_uid_counter();
  // {x : nat} {y : vec(x)} nat, with v : nat in scope.
  Tp a = mk_pi(N("x"), nat, mk_pi(N("y"), fam("vec", {var("x")}), nat));
  Ctx c = ctx_of({reg("v", nat)});
  // Each argument of the spine uses up one product of the type and gives one metavariable, whose
  // type is abstracted over the listed variables. The first gets { v : nat } nat; x is then
  // replaced by u_2 applied to v in the rest, which turns the second domain vec(x) into
  // vec(u_2(v)). The terms p and q do not show up in the result.
  auto [out, names] = new_metavars_tm(c, a, Spine({var("p"), var("q")}), {N("v")}, no_sig);
  EXPECT_EQ(names, (std::vector<std::string>{"u_2", "u_3"}));
  EXPECT_EQ(shown(out),
            (std::vector<std::string>{"[r]u_3 :  { v : nat } vec" + D + "(u_2" + D + "(v))",
                                      "[U][tm]u_3 -> unresolved", "[r]u_2 :  { v : nat } nat",
                                      "[U][tm]u_2 -> unresolved", "[r]v : nat"}));
}

TEST(TypingContextMetavars, NewMetavarsEdges) {
  reset_uid_counter();
  Ctx c = ctx_of({reg("v", nat)});
  // With an empty spine no product is needed, so even a type that has none is accepted. Nothing is
  // drawn and the same list comes back.
  auto [same, none] = new_metavars_tm(c, mk_type(), Spine(), {N("v")}, no_sig);
  EXPECT_TRUE(same.same_list(c));
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(uid_counter, 1u);

  // Without variables each type is the domain itself; the later domain gets the bare
  // metavariable, eta-expanded (its "z_" name drawn even for a placeholder binder).
  Tp f = mk_pi(N("f"), mk_arrow(nat, nat), mk_pi(Id::placeholder(), nat, fam("P", {var("f")})));
  auto [out, names] = new_metavars_tm(Ctx(), mk_arrow(f, nat), Spine({var("p")}), {}, no_sig);
  EXPECT_EQ(names, std::vector<std::string>{"u_2"});
  EXPECT_EQ(ds_ctxname(out.front()), "[r]u_2 : " + ds_tp(f));
  EXPECT_EQ(uid_counter, 5u);  // u_2, then z_3, z_4 and z_5 for the expansion at f's weak type

  reset_uid_counter();
  // The names jump from u_2 to u_4 because z_3 was drawn in between: u_2 has an arrow type and is
  // eta-expanded before it replaces f in the remaining type.
  auto [out2, names2] = new_metavars_tm(Ctx(), f, Spine({var("p"), var("q")}), {}, no_sig);
  EXPECT_EQ(shown(out2),
            (std::vector<std::string>{"[r]u_4 : nat", "[U][tm]u_4 -> unresolved",
                                      "[r]u_2 :  { _ : nat } nat", "[U][tm]u_2 -> unresolved"}));
  EXPECT_EQ(names2, (std::vector<std::string>{"u_2", "u_4"}));

  // The first argument uses up the only product and the second meets plain nat. Type and CoType in
  // that place have a message of their own, whether they are met at once or after a product.
  EXPECT_EQ(failure_of([] {
              new_metavars_tm(Ctx(), mk_arrow(nat, nat), Spine({var("p"), var("q")}), {}, no_sig);
            }),
            "unif188: not enough pi types to destruct");
  EXPECT_EQ(failure_of([] { new_metavars_tm(Ctx(), mk_type(), Spine({var("p")}), {}, no_sig); }),
            "unif187: Should not be Type/CoType");
  EXPECT_EQ(
      failure_of([] {
        new_metavars_tm(Ctx(), mk_arrow(nat, mk_cotype()), Spine({var("p"), var("q")}), {}, no_sig);
      }),
      "unif187: Should not be Type/CoType");
  EXPECT_EQ(failure_of([] {
              new_metavars_tm(Ctx(), mk_arrow(nat, nat), Spine({var("p")}), {N("gone")}, no_sig);
            }),
            "tcc97: name not found in context");
}

// ---------------------------------------------------------------------------------------------
// Solutions.

TEST(TypingContextSolve, SubstitutingOneResolution) {
  Tp u2 = fam(G("u_2"));
  UvarRes none = UvarRes::unresolved();
  UvarRes tp_sol = UvarRes::resolved_tp(nat);
  UvarRes tm_sol = UvarRes::resolved_tm(var("zero"), nat);
  Tm m = app(N("f"), {mk_var(G("u_3"))});
  EXPECT_EQ(failure_of([&] { subst_uvar_in_tm(none, G("u_2"), m); }),
            "tcc102: cannot subst unresolved uvar");
  EXPECT_EQ(failure_of([&] { subst_uvar_in_tp(none, G("u_2"), u2); }),
            "tcc102: cannot subst unresolved uvar");
  EXPECT_EQ(subst_uvar_in_tm(tp_sol, G("u_3"), m), m);
  EXPECT_EQ(subst_uvar_in_tp(tp_sol, G("u_2"), u2), nat);
  EXPECT_EQ(subst_uvar_in_tm(tm_sol, G("u_3"), m), app(N("f"), {var("zero")}));
  EXPECT_EQ(subst_uvar_in_tp(tm_sol, G("u_3"), fam("vec", {mk_var(G("u_3"))})),
            fam("vec", {var("zero")}));
  // Another metavariable's resolution, as a solution's pass rewrites it: an unresolved one
  // stays, a term solution's type and term are both rewritten.
  Ctx others = ctx_of({uvar("u_6", UvarSort::UvarTp, UvarRes::resolved_tp(fam("v", {m}))),
                       uvar("u_5", UvarSort::UvarTm, UvarRes::resolved_tm(m, u2)),
                       uvar("u_4", UvarSort::UvarTm), uvar("u_3", UvarSort::UvarTm),
                       uvar("u_2", UvarSort::UvarTp)});
  EXPECT_EQ(shown(resolve_metavar(others, "u_2", tp_sol)),
            (std::vector<std::string>{"[U][tp]u_6 -> (resolved as v" + D + "(f" + D + "(u_3)))",
                                      "[U][tm]u_5 -> (resolved as f" + D + "(u_3) of type nat)",
                                      "[U][tm]u_4 -> unresolved", "[U][tm]u_3 -> unresolved",
                                      "[U][tp]u_2 -> (resolved as nat)"}));
  EXPECT_EQ(
      shown(resolve_metavar(others, "u_3", tm_sol)),
      (std::vector<std::string>{
          "[U][tp]u_6 -> (resolved as v" + D + "(f" + D + "(zero)))",
          "[U][tm]u_5 -> (resolved as f" + D + "(zero) of type u_2)", "[U][tm]u_4 -> unresolved",
          "[U][tm]u_3 -> (resolved as zero of type nat)", "[U][tp]u_2 -> unresolved"}));
}

TEST(TypingContextSolve, ResolveRewritesEveryEntry) {
  // u_2 a type metavariable; u_3 a term metavariable of type u_2 (its own entry included).
  Tp u2 = fam(G("u_2"));
  Tm u3 = mk_var(G("u_3"));
  Assump l = {{AssumpComp{N("d"), {}}, AssumpComp{N("e"), {}}}};
  Ctx c = ctx_of({CtxEntry::eq_tm(u3, var("y"), u2, l), CtxEntry::eq_tp(u2, fam("vec", {u3})),
                  free_var("X", u2), uvar("u_5", UvarSort::UvarTp, UvarRes::resolved_tp(u2)),
                  CtxEntry::regular(G("u_3"), u2), uvar("u_3", UvarSort::UvarTm),
                  uvar("u_2", UvarSort::UvarTp), reg("y", u2)});
  Ctx tp_done = resolve_metavar(c, "u_2", UvarRes::resolved_tp(nat));
  EXPECT_EQ(shown(tp_done),
            (std::vector<std::string>{"[=tm]u_3 = y : nat[d = e]", "[=tp]nat = vec" + D + "(u_3)",
                                      "[F]X : nat", "[U][tp]u_5 -> (resolved as nat)",
                                      "[r]u_3 : nat", "[U][tm]u_3 -> unresolved",
                                      "[U][tp]u_2 -> (resolved as nat)", "[r]y : nat"}));
  Ctx tm_done = resolve_metavar(tp_done, "u_3", UvarRes::resolved_tm(var("zero"), nat));
  EXPECT_EQ(shown(tm_done), (std::vector<std::string>{
                                "[=tm]zero = y : nat[d = e]", "[=tp]nat = vec" + D + "(zero)",
                                "[F]X : nat", "[U][tp]u_5 -> (resolved as nat)", "[r]u_3 : nat",
                                "[U][tm]u_3 -> (resolved as zero of type nat)",
                                "[U][tp]u_2 -> (resolved as nat)", "[r]y : nat"}));
  // Entries that no substitution changed, older than every changed one, are kept as they are
  // (a solution recorded for later keeps every cell).
  Ctx older = ctx_of({reg("a", u2), uvar("u_2", UvarSort::UvarTp), reg("x", nat)});
  EXPECT_EQ(resolve_metavar(older, "u_2", UvarRes::resolved_tp(nat)).rest().rest().identity().cells,
            older.rest().rest().identity().cells);
  // The solution itself is recorded as given, even when it mentions its own metavariable.
  Ctx self = resolve_metavar(ctx_of({uvar("u_2", UvarSort::UvarTp)}), "u_2",
                             UvarRes::resolved_tp(fam("list", {mk_var(G("u_2"))})));
  EXPECT_EQ(shown(self),
            std::vector<std::string>{"[U][tp]u_2 -> (resolved as list" + D + "(u_2))"});
}

TEST(TypingContextSolve, ResolveSubstitutesOldestFirst) {
  // Solving u_3 by the free name y renames every binder y met, so the fresh names show the
  // order: older entries first; in a type equation the right side first; in a term equation
  // the type, then the right term, then the left one.
  reset_uid_counter();
  // The solution y is a free name, and putting it under a binder that is also called y would
  // capture it. The binder must be renamed, which draws one fresh name for each of the six
  // substitutions, z_2 to z_7.
  Tp piy = mk_pi(N("y"), nat, fam("F", {mk_var(G("u_3"))}));
  Tm lamy = mk_lam(N("y"), app(G("u_3"), {}));
  Ctx c = ctx_of({CtxEntry::eq_tm(lamy, lamy, piy, {}), CtxEntry::eq_tp(piy, piy),
                  uvar("u_3", UvarSort::UvarTm), reg("older", piy)});
  Ctx out = resolve_metavar(c, "u_3", UvarRes::resolved_tm(var("y"), nat));
  EXPECT_EQ(shown(out), (std::vector<std::string>{
                            "[=tm] [ z_7 ] y =  [ z_6 ] y :  { z_5 : nat } F" + D + "(y)[]",
                            "[=tp] { z_4 : nat } F" + D + "(y) =  { z_3 : nat } F" + D + "(y)",
                            "[U][tm]u_3 -> (resolved as y of type nat)",
                            "[r]older :  { z_2 : nat } F" + D + "(y)"}));
}

TEST(TypingContextSolve, ResolveFailures) {
  Tp bad = fam("F", {mk_var(G("u_2"))});  // a type solution for u_2 fails here (hs165)
  UvarRes sol = UvarRes::resolved_tp(nat);
  // A second solution is refused before any substitution.
  Ctx twice = ctx_of({reg("x", bad), uvar("u_2", UvarSort::UvarTp, UvarRes::resolved_tp(nat))});
  // The entry for x would fail under a type solution, so getting this message and not the one
  // about occurrences in terms proves that the check for an earlier solution comes first.
  EXPECT_EQ(failure_of([&] { resolve_metavar(twice, "u_2", UvarRes::resolved_tp(fam("vec"))); }),
            "tcc100: Already resolved metavar u_2 as (resolved as nat)\n when attempting to "
            "resolve u_2 as (resolved as vec)");
  // A missing entry is reported only after the whole rebuild: a failing substitution first.
  EXPECT_EQ(failure_of([&] { resolve_metavar(ctx_of({reg("x", nat)}), "u_2", sol); }),
            "tcc158: resolution of univar not present in context");
  // There is no entry for u_2 here either, yet the failing substitution is what gets reported.
  // Just the first line is compared, so the details that follow it are left open.
  std::string sub = failure_of([&] { resolve_metavar(ctx_of({reg("x", bad)}), "u_2", sol); });
  EXPECT_EQ(sub.substr(0, sub.find('\n')), "hs165: type metavar occurs in temrs");
  // Entries of the same text count only when they are CtxUvar entries.
  EXPECT_EQ(failure_of([&] {
              resolve_metavar(ctx_of({CtxEntry::regular(G("u_2"), nat), free_var("u_2", nat)}),
                              "u_2", sol);
            }),
            "tcc158: resolution of univar not present in context");
}

// A term metavariable of type nat over x, made as reconstruction makes one, and applied in as
// many places as makes its solutions worth recording (which the terms built here stand for).
std::pair<Ctx, std::string> recordable_metavar(const Ctx& base) {
  auto made = new_metavar_tm(base, nat);
  for (int i = 0; i < 8; ++i) (void)var(G(made.second));
  return made;
}

TEST(TypingContextSolve, RecordedSolutionsReadAsSubstituted) {
  // A solution that can rename nothing and fail nowhere is recorded without rebuilding a cell;
  // every entry reads as the rebuild would have left it. Only the metavariables made as such,
  // and applied in many places, are recorded.
  Ctx base = ctx_of({reg("x", nat)});
  auto [made, un] = recordable_metavar(base);
  const Tm u = var(G(un));
  const Tp vec = fam("vec901", {u});
  Ctx c = made.push(reg("y", vec)).push(CtxEntry::eq_tm(u, var("b901"), nat, {}));
  auto top = [](const Ctx& k) {
    std::vector<std::string> s = shown(k);
    s.resize(4);
    return s;
  };
  Ctx a = resolve_metavar(c, un, UvarRes::resolved_tm(var("a901"), nat));
  EXPECT_EQ(a.identity().cells, c.identity().cells);
  const std::vector<std::string> solved_a = {"[=tm]a901 = b901 : nat[]",
                                             "[r]y : vec901" + D + "(a901)", "[r]" + un + " : nat",
                                             "[U][tm]" + un + " -> (resolved as a901 of type nat)"};
  // Two solutions of one context are apart; the context itself keeps none; each is read
  // again as first read.
  Ctx b = resolve_metavar(c, un, UvarRes::resolved_tm(var("b901"), nat));
  EXPECT_EQ(top(b)[1], "[r]y : vec901" + D + "(b901)");
  EXPECT_EQ(top(a), solved_a);
  EXPECT_EQ(top(c)[1], "[r]y : vec901" + D + "(" + un + ")");
  EXPECT_EQ(top(b)[3], "[U][tm]" + un + " -> (resolved as b901 of type nat)");
  EXPECT_EQ(top(a), solved_a);
  EXPECT_EQ(find_id(a, N("y"), no_sig)->type, fam("vec901", {var("a901")}));
  EXPECT_EQ(instantiate_metavar_tm(a, app(N("f"), {u})), app(N("f"), {var("a901")}));
  EXPECT_EQ(failure_of([&] { resolve_metavar(a, un, UvarRes::resolved_tm(u, nat)); }),
            "tcc100: Already resolved metavar " + un +
                " as (resolved as a901 of type nat)\n when "
                "attempting to resolve " +
                un + " as (resolved as " + un + " of type nat)");
  // An entry pushed after the solution is not rewritten by it, as a rebuild would not have.
  EXPECT_EQ(shown(a.push(reg("w", vec)))[0], "[r]w : vec901" + D + "(" + un + ")");
  // A metavariable applied to other arguments than the solution's binders is substituted at
  // once: the rebuild makes new cells.
  auto [made2, wn] = new_metavar_tm(base, mk_arrow(nat, nat));
  for (int i = 0; i < 8; ++i) (void)app(G(wn), {var("a901")});
  Ctx d = made2.push(reg("z", fam("vec901", {app(G(wn), {var("a901")})})));
  Ctx e =
      resolve_metavar(d, wn, UvarRes::resolved_tm(lam("q902", var("q902")), mk_arrow(nat, nat)));
  EXPECT_NE(e.identity().cells, d.identity().cells);
  EXPECT_EQ(shown(e)[0], "[r]z : vec901" + D + "(a901)");
}

TEST(TypingContextSolve, InstantiationReadsASolutionAsRecordedSolutionsLeftIt) {
  // w is solved as pushed, newer than u; u is solved after it, recorded. Instantiation passes
  // u's cell before w's, so w's solution must be read with u's put in: as pushed it would bring
  // u back after its turn. A recorded solution that only w's type has leaves its term as it
  // stands.
  auto [made, un] = recordable_metavar(ctx_of({reg("x", nat)}));
  const Tm u = var(G(un));
  const Tp vec = fam("vec903", {u});
  Ctx c = made.push(uvar("w903", UvarSort::UvarTm, UvarRes::resolved_tm(u, nat)))
              .push(uvar("t903", UvarSort::UvarTm, UvarRes::resolved_tm(var("c903"), vec)));
  Ctx a = resolve_metavar(c, un, UvarRes::resolved_tm(var("a903"), nat));
  ASSERT_EQ(a.identity().cells, c.identity().cells);
  EXPECT_EQ(instantiate_metavar_tm(a, app(N("f"), {var(G("w903"))})), app(N("f"), {var("a903")}));
  EXPECT_EQ(instantiate_metavar_tm(a, app(N("f"), {var(G("t903")), u})),
            app(N("f"), {var("c903"), var("a903")}));
}

TEST(TypingContextSolve, InstantiationReadsATermSolutionWhoseTypeATypeSolutionChanged) {
  // c's solution y has the type t, a type metavariable solved later as nat -> nat (recorded).
  // Substituting c with its type as it stands would feed z into y at a type that is no arrow;
  // read, the entry has the arrow, and y is expanded to take z. Whether c is solved as pushed
  // or recorded, and t's cell older or newer than c's.
  auto [made_t, tn] = new_metavar_tp(ctx_of({reg("x", nat)}));
  for (int i = 0; i < 8; ++i) (void)fam(G(tn));
  const Tm y = var("y904");
  const Tm cz = app(G("c904"), {var("z904")});
  const Tp arrow = mk_arrow(nat, nat);
  const Tm expected = app(N("f"), {app(N("y904"), {var("z904")})});
  {
    auto [made_c, cn] = recordable_metavar(made_t);
    Ctx a = resolve_metavar(made_c, cn, UvarRes::resolved_tm(y, fam(G(tn))));
    Ctx b = resolve_metavar(a, tn, UvarRes::resolved_tp(arrow));
    ASSERT_EQ(b.identity().cells, made_c.identity().cells);
    EXPECT_EQ(instantiate_metavar_tm(b, app(N("f"), {app(G(cn), {var("z904")})})), expected);
  }
  Ctx pushed = ctx_of({reg("x", nat)})
                   .push(uvar("c904", UvarSort::UvarTm, UvarRes::resolved_tm(y, fam(G(tn)))))
                   .push(uvar(tn, UvarSort::UvarTp));
  auto [made_d, dn] = recordable_metavar(pushed);
  Ctx d = resolve_metavar(made_d, dn, UvarRes::resolved_tm(var("q904"), nat));
  Ctx e = resolve_metavar(d, tn, UvarRes::resolved_tp(arrow));
  ASSERT_EQ(e.identity().cells, made_d.identity().cells);
  EXPECT_EQ(instantiate_metavar_tm(e, app(N("f"), {cz})), expected);
}

TEST(TypingContextSolve, RecordedSolutionsInstantiateAsSubstitutedOnes) {
  // Solutions that bring back metavariables solved before them. Recorded or substituted at
  // once, the instantiation agrees; such a solution is not recorded: an entry as read would
  // keep the metavariable it brings, which the pass may have passed by then.
  bool recordable = false;
  auto make = [&](const Ctx& base) {
    return recordable ? recordable_metavar(base) : new_metavar_tm(base, nat);
  };
  // c := f v1 v2, v2 := a, v1 := g v2; cells, oldest first: c, v2, v1.
  for (const bool r : {false, true}) {
    recordable = r;
    auto [c1, cn] = make(ctx_of({reg("x", nat)}));
    auto [c2, v2] = make(c1);
    auto [c3, v1] = make(c2);
    Ctx a = resolve_metavar(c3, cn,
                            UvarRes::resolved_tm(app(N("f906"), {var(G(v1)), var(G(v2))}), nat));
    Ctx b = resolve_metavar(a, v2, UvarRes::resolved_tm(var("a906"), nat));
    EXPECT_EQ(b.identity().cells == c3.identity().cells, recordable);
    Ctx d = resolve_metavar(b, v1, UvarRes::resolved_tm(app(N("g906"), {var(G(v2))}), nat));
    EXPECT_NE(d.identity().cells, c3.identity().cells);
    EXPECT_EQ(instantiate_metavar_tm(d, app(N("h906"), {var(G(cn))})),
              app(N("h906"), {app(N("f906"), {app(N("g906"), {var("a906")}), var("a906")})}))
        << (recordable ? "recorded" : "substituted at once");
  }
  // c := f v, x := a, v := g w, w := k x; cells c, x, w, v: x comes in through a chain.
  for (const bool r : {false, true}) {
    recordable = r;
    auto [c1, cn] = make(ctx_of({reg("x", nat)}));
    auto [c2, xn] = make(c1);
    auto [c3, wn] = make(c2);
    auto [c4, vn] = make(c3);
    Ctx a = resolve_metavar(c4, cn, UvarRes::resolved_tm(app(N("f907"), {var(G(vn))}), nat));
    Ctx b = resolve_metavar(a, xn, UvarRes::resolved_tm(var("a907"), nat));
    Ctx d = resolve_metavar(b, vn, UvarRes::resolved_tm(app(N("g907"), {var(G(wn))}), nat));
    Ctx e = resolve_metavar(d, wn, UvarRes::resolved_tm(app(N("k907"), {var(G(xn))}), nat));
    EXPECT_EQ(instantiate_metavar_tm(e, app(N("h907"), {var(G(cn))})),
              app(N("h907"), {app(N("f907"), {app(N("g907"), {app(N("k907"), {var("a907")})})})}))
        << (recordable ? "recorded" : "substituted at once");
  }
}

TEST(TypingContextSolve, InstantiateIsOnePassInCreationOrder) {
  Tp u2 = fam(G("u_2")), u3 = fam(G("u_3"));
  Tp t = fam("pair", {});
  // u_2 (older) := u_3, u_3 := nat: u_2 is replaced first, then the u_3 it brought in.
  Ctx forward = ctx_of({uvar("u_3", UvarSort::UvarTp, UvarRes::resolved_tp(nat)),
                        uvar("u_2", UvarSort::UvarTp, UvarRes::resolved_tp(u3))});
  EXPECT_EQ(instantiate_metavar_tp(forward, u2), nat);
  // u_2 := nat, u_3 (newer) := u_2: the u_2 brought back by u_3 stays.
  Ctx backward = ctx_of({uvar("u_3", UvarSort::UvarTp, UvarRes::resolved_tp(u2)),
                         uvar("u_2", UvarSort::UvarTp, UvarRes::resolved_tp(nat))});
  EXPECT_EQ(instantiate_metavar_tp(backward, u3), u2);
  // Both effects in one type: u_2 becomes nat in its turn, then u_3 becomes u_2, which is not
  // visited again. Callers cannot assume that the result is free of resolved metavariables.
  EXPECT_EQ(instantiate_metavar_tp(backward, mk_arrow(u2, u3)), mk_arrow(nat, u2));
  // Unresolved metavariables and other entries are skipped.
  Ctx open = ctx_of({reg("x", u2), uvar("u_2", UvarSort::UvarTp), CtxEntry::eq_tp(u2, u2)});
  EXPECT_EQ(instantiate_metavar_tp(open, mk_arrow(u2, t)), mk_arrow(u2, t));

  Tm m4 = mk_var(G("u_4")), m5 = mk_var(G("u_5"));
  Ctx terms = ctx_of({uvar("u_5", UvarSort::UvarTm, UvarRes::resolved_tm(m4, nat)),
                      uvar("u_4", UvarSort::UvarTm, UvarRes::resolved_tm(var("zero"), nat)),
                      uvar("u_2", UvarSort::UvarTp, UvarRes::resolved_tp(nat))});
  // The same single pass over terms: u_4 is older and becomes zero, then u_5 becomes u_4 and stays
  // so. The type solution of u_2 leaves the term alone.
  EXPECT_EQ(instantiate_metavar_tm(terms, app(N("f"), {m4, m5})), app(N("f"), {var("zero"), m4}));
}

TEST(TypingContextSolve, QueuedEquationsFirstPairNewest) {
  Ctx base = ctx_of({reg("x", nat)});
  Tp a = fam("a"), b = fam("b");
  // The pairs are pushed from last to first, so the first one is in front and is met first by a
  // walk from the newest entry. An empty list pushes nothing and gives back the same list.
  Ctx tps = add_unification_equations_tp(base, {{a, b}, {b, a}});
  EXPECT_EQ(shown(tps), (std::vector<std::string>{"[=tp]a = b", "[=tp]b = a", "[r]x : nat"}));
  Ctx tms = add_unification_equations_tm(
      base, {{var("m"), var("n"), a, {}}, {var("p"), var("q"), b, {}}});
  EXPECT_EQ(shown(tms),
            (std::vector<std::string>{"[=tm]m = n : a[]", "[=tm]p = q : b[]", "[r]x : nat"}));
  EXPECT_TRUE(add_unification_equations_tp(base, {}).same_list(base));
  EXPECT_TRUE(add_unification_equations_tm(base, {}).same_list(base));
}

// ---------------------------------------------------------------------------------------------
// Solutions against the plain algorithm: every entry rebuilt, oldest first, and instantiation
// substituting every solution in creation order, on random contexts. The library skips entries
// by their names and shares rebuilt subterms; contexts, messages and names drawn must agree.

namespace plain {

Ctx resolve_metavar(const Ctx& ctx, const std::string& u, const UvarRes& res) {
  const Sym us = Sym::intern(u);
  const Id g = Id::gen(us);
  bool found = false;
  for (const CtxEntry* e : ctx.entries())
    if (e->kind == EntryKind::CtxUvar && e->text == us) {
      if (e->res.is_resolved())
        fail("tcc100: Already resolved metavar " + u + " as " + ds_uvar_res(e->res) +
             "\n when attempting to resolve " + u + " as " + ds_uvar_res(res));
      found = true;
    }
  std::vector<const CtxEntry*> es = ctx.entries();
  Ctx out;
  for (auto it = es.rbegin(); it != es.rend(); ++it) {
    CtxEntry e = **it;
    switch (e.kind) {
      case EntryKind::CtxRegular:
      case EntryKind::CtxFree:
        e.tp = subst_uvar_in_tp(res, g, e.tp);
        break;
      case EntryKind::CtxUvar:
        if (e.text == us) {
          e.res = res;
        } else if (e.res.kind == UvarRes::Kind::ResolvedTp) {
          e.res = UvarRes::resolved_tp(subst_uvar_in_tp(res, g, e.res.tp));
        } else if (e.res.kind == UvarRes::Kind::ResolvedTm) {
          Tp a = subst_uvar_in_tp(res, g, e.res.tp);
          e.res = UvarRes::resolved_tm(subst_uvar_in_tm(res, g, e.res.tm), a);
        }
        break;
      case EntryKind::CtxEqTp:
        e.tp2 = subst_uvar_in_tp(res, g, e.tp2);
        e.tp = subst_uvar_in_tp(res, g, e.tp);
        break;
      case EntryKind::CtxEqTm:
        e.tp = subst_uvar_in_tp(res, g, e.tp);
        e.tm2 = subst_uvar_in_tm(res, g, e.tm2);
        e.tm = subst_uvar_in_tm(res, g, e.tm);
        break;
    }
    out = out.push(e);
  }
  if (!found) fail("tcc158: resolution of univar not present in context");
  return out;
}

template <class T>
T instantiate(const Ctx& ctx, const T& t) {
  std::vector<const CtxEntry*> es = ctx.entries();
  T out = t;
  for (auto it = es.rbegin(); it != es.rend(); ++it) {
    const CtxEntry& e = **it;
    if (e.kind != EntryKind::CtxUvar || !e.res.is_resolved()) continue;
    if constexpr (std::is_same_v<T, Tp>)
      out = subst_uvar_in_tp(e.res, Id::gen(e.text), out);
    else
      out = subst_uvar_in_tm(e.res, Id::gen(e.text), out);
  }
  return out;
}

}  // namespace plain

// Terms over a few names that binders capture (x, E) and three metavariables, whose solutions
// mention free names.
class RandomCtx {
 public:
  explicit RandomCtx(unsigned seed) : rng_(seed) {}
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  Id binder() {
    static const Id pool[] = {N("x"), N("E"), N("y"), Id::placeholder()};
    return pool[pick(4)];
  }
  Id head() {
    static const Id pool[] = {N("x"), N("E"), N("c"), G("u_2"), G("u_3"), G("u_4"), G("u_5")};
    return pool[pick(7)];
  }
  Tm tm(int d) {
    if (d <= 0 || pick(3) == 0) return mk_var(head());
    if (pick(3) == 0) return mk_lam(binder(), tm(d - 1));
    std::vector<Tm> args;
    for (int k = pick(3); k > 0; --k) args.push_back(tm(d - 1));
    return mk_head_spine(head(), Spine(std::move(args)));
  }
  Tp tp(int d) {
    if (d > 0 && pick(3) == 0) return mk_pi(binder(), tp(d - 1), tp(d - 1));
    static const Id fams[] = {N("nat"), N("F"), G("u_2"), G("u_3")};
    std::vector<Tm> args;
    for (int k = pick(3); k > 0; --k) args.push_back(tm(d - 1));
    return mk_family_app(fams[pick(4)], Spine(std::move(args)));
  }
  UvarRes res() {
    switch (pick(3)) {
      case 0:
        return UvarRes::unresolved();
      case 1:
        return UvarRes::resolved_tp(tp(2));
      default:
        return UvarRes::resolved_tm(tm(2), tp(1));
    }
  }
  Ctx ctx() {
    Ctx c;
    // Shared parts, as abstraction shares the types of variables among entries.
    const Tp shared_tp = tp(2);
    const Tm shared_tm = tm(2);
    const char* uvars[] = {"u_2", "u_3", "u_4"};
    // Long enough, and with enough solutions, for the library to judge by names: solved
    // metavariables of their own names, older than the rest.
    for (int k = 5; k < 25; ++k)
      c = c.push(CtxEntry::uvar(
          S("u_" + std::to_string(k)), UvarSort::UvarTm,
          pick(2) ? UvarRes::resolved_tp(tp(2)) : UvarRes::resolved_tm(tm(2), tp(1))));
    for (int k = 0, n = 20 + pick(16); k < n; ++k) {
      Tp a = pick(2) ? shared_tp : tp(2);
      if (pick(3) == 0) a = mk_pi(binder(), shared_tp, a);
      switch (pick(6)) {
        case 0:
          c = c.push(CtxEntry::regular(binder().is_name() ? binder() : N("x"), a));
          break;
        case 1:
          c = c.push(CtxEntry::free(S("E"), a));
          break;
        case 2:
          c = c.push(CtxEntry::uvar(S(uvars[pick(3)]), UvarSort::UvarTm, res()));
          break;
        case 3:
          c = c.push(CtxEntry::eq_tp(a, tp(2)));
          break;
        case 4:
          c = c.push(CtxEntry::eq_tm(pick(2) ? shared_tm : tm(2), tm(2), a, {}));
          break;
        default:
          c = c.push(CtxEntry::regular(G(uvars[pick(3)]), a));
          break;
      }
    }
    return c;
  }

 private:
  std::mt19937 rng_;
};

template <class F>
std::string run_shown(F&& f) {
  reset_uid_counter();
  std::string out;
  try {
    out = f();
  } catch (const Failure& e) {
    out = "fails: " + e.message();
  }
  return out + " @" + std::to_string(uid_counter);
}

std::string joined(const Ctx& c) {
  std::string out;
  for (const std::string& s : shown(c)) out += s + "\n";
  return out;
}

// The contexts that solutions leave one after another, each on the one before, printed: by the
// library, and by the plain algorithm.
std::pair<std::string, std::string> resolved_in_turn(
    const Ctx& c, const std::vector<std::pair<std::string, UvarRes>>& steps) {
  std::string lib, ref;
  Ctx a = c, b = c;
  for (const auto& [u, res] : steps) {
    lib += run_shown([&] {
      a = resolve_metavar(a, u, res);
      return joined(a);
    });
    ref += run_shown([&] {
      b = plain::resolve_metavar(b, u, res);
      return joined(b);
    });
  }
  return {lib, ref};
}

TEST(TypingContextSolve, MatchesThePlainAlgorithm) {
  int mismatches = 0;
  for (unsigned seed = 0; seed < 1500 && mismatches < 5; ++seed) {
    RandomCtx g(seed);
    Ctx c = g.ctx();
    const char* u = g.pick(2) ? "u_2" : "u_3";
    // Mostly an unresolved metavariable whose entry is there.
    if (g.pick(4)) c = c.push(CtxEntry::uvar(S(u), UvarSort::UvarTm, UvarRes::unresolved()));
    const UvarRes sol =
        g.pick(2) ? UvarRes::resolved_tp(g.tp(2)) : UvarRes::resolved_tm(g.tm(2), g.tp(1));
    const Tp t = g.tp(3);
    const Tm m = g.tm(3);
    auto check = [&](const std::string& what, const std::string& lib, const std::string& ref) {
      if (lib == ref) return;
      ++mismatches;
      ADD_FAILURE() << "seed " << seed << ": " << what << "\n library:\n"
                    << lib << "\n plain:\n"
                    << ref;
    };
    // Twice over the same context: the second pass meets the names the first one kept.
    for (int pass = 0; pass < 2; ++pass) {
      check("resolve", run_shown([&] { return joined(resolve_metavar(c, u, sol)); }),
            run_shown([&] { return joined(plain::resolve_metavar(c, u, sol)); }));
      check("instantiate tp", run_shown([&] { return ds_tp(instantiate_metavar_tp(c, t)); }),
            run_shown([&] { return ds_tp(plain::instantiate(c, t)); }));
      check("instantiate tm", run_shown([&] { return ds_tm(instantiate_metavar_tm(c, m)); }),
            run_shown([&] { return ds_tm(plain::instantiate(c, m)); }));
    }
    // A chain of solutions, each on the context the one before left.
    std::vector<std::pair<std::string, UvarRes>> chain;
    for (const char* v : {"u_2", "u_3", "u_4"})
      chain.emplace_back(v, UvarRes::resolved_tm(g.tm(2), g.tp(1)));
    const auto [lib, ref] = resolved_in_turn(c, chain);
    check("chain", lib, ref);
  }
}

// Contexts of many metavariables, solved by solutions that mostly apply only the names of their
// own binders: instantiation grafts them in one walk where it can, and makes the pass where a
// binder of the value would capture, an application feeds other arguments, a solution applies
// its own binder or the pass would fail. Solutions pushed solved, or recorded (applied in many
// places first), in a random order.
class RandomSolutions {
 public:
  explicit RandomSolutions(unsigned seed) : rng_(seed) {}
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  // The metavariables' texts, k = 0 oldest.
  std::vector<std::string> metas;
  const std::string& meta(int k) const { return metas[k]; }
  static constexpr int kMetas = 20;
  // Values, made after the solutions, now and then bind c, a free name of solutions. Only the
  // solutions over z have z, which they may apply.
  bool value = false;
  bool in_z = false;
  // A metavariable, applied as a solution over z expects (z bare), or not.
  Tm use(int k) {
    if (k % 3 != 0) return var(G(meta(k)));
    return app(G(meta(k)), {pick(8) ? var("z") : var("c")});
  }
  Tm tm(int d) {
    switch (d <= 0 ? pick(2) : pick(6)) {
      case 0:
        return var(N(value ? "x" : in_z && pick(2) ? "z" : "c"));
      case 1:
        // Fewer in solutions, which are recorded only when they bring no solved metavariable.
        return value || pick(3) == 0 ? use(pick(kMetas)) : var("c");
      case 2: {
        static const char* binders[] = {"y", "w", "_", "c"};
        return lam(binders[pick(value ? 4 : 3)], tm(d - 1));
      }
      default: {
        std::vector<Tm> args;
        for (int n = pick(3); n > 0; --n) args.push_back(tm(d - 1));
        return app(N(in_z && pick(3) == 0 ? "z" : "f"), std::move(args));
      }
    }
  }
  Tp tp(int d) {
    if (d > 0 && pick(3) == 0) return pi(pick(2) ? "y" : "w", tp(d - 1), tp(d - 1));
    if (pick(5) == 0) return fam(G(meta(pick(kMetas))));
    std::vector<Tm> args;
    for (int n = pick(3); n > 0; --n) args.push_back(tm(d - 1));
    return fam("F", std::move(args));
  }
  // u_k's solution: a term over z for every third (which may apply z), a term else, now and
  // then a type.
  UvarRes solution(int k) {
    if (k % 3 == 0) {
      in_z = true;
      Tm body = tm(2);
      in_z = false;
      // Now and then a type without the arrow that feeding z needs.
      return UvarRes::resolved_tm(lam("z", body), pick(8) ? arrow(nat, nat) : nat);
    }
    if (pick(6) == 0) return UvarRes::resolved_tp(tp(1));
    return UvarRes::resolved_tm(tm(2), nat);
  }

 private:
  std::mt19937 rng_;
};

// A solution's pass over a long context stops above the entries made before its
// metavariable, which cannot mention it. Entries rewritten later can, and are new: an older
// metavariable solved in terms of a newer one, an older binding whose type was rewritten so, and
// an old entry binding a free name of the solution (the pass renames it) all change as the
// plain pass changes them, with the counter of fresh names reset meanwhile as tests do.
TEST(TypingContextSolve, LongContextsStopAtTheEntriesMadeBefore) {
  struct Case {
    const char* what;
    bool binder_of_solution_name;
  };
  for (const Case& k : {Case{"older entries mention the newer metavariable", false},
                        Case{"an old binder has a text of the solution", true}}) {
    Ctx c;
    for (int i = 0; i < 40; ++i) c = c.push(reg(numbered("x", i), nat));
    if (k.binder_of_solution_name) c = c.push(reg("e", fam("F", {lam("y", var("y"))})));
    auto [c1, older] = new_metavar_tm(c, nat);
    auto [c2, x] = new_metavar_tp(c1);
    auto [c3, newer] = new_metavar_tm(c2, nat);
    c = c3.push(reg("b", fam(G(x))));
    reset_uid_counter();
    c = resolve_metavar(c, older, UvarRes::resolved_tm(var(G(newer)), nat));
    c = resolve_metavar(c, x, UvarRes::resolved_tp(fam("F", {var(G(newer))})));
    const UvarRes sol = UvarRes::resolved_tm(k.binder_of_solution_name ? var("y") : var("x3"), nat);
    EXPECT_EQ(run_shown([&] { return joined(resolve_metavar(c, newer, sol)); }),
              run_shown([&] { return joined(plain::resolve_metavar(c, newer, sol)); }))
        << k.what;
  }
}

// Variables typed by a type metavariable over the variables in scope, in a context long enough
// for solutions to judge entries by their names. Solving it gives them a family without
// arguments, a family with some or a bare metavariable, which a later solution changes in turn;
// a variable whose type also holds another metavariable is judged as any other entry.
TEST(TypingContextSolve, VariablesTypedByTheSolvedMetavariable) {
  enum class Body { Bare, WithArguments, Metavariable };
  struct Case {
    const char* what;
    Body body;  // of x's solution, after its binders
  };
  for (const Case& k : {Case{"a family without arguments", Body::Bare},
                        Case{"a family with arguments", Body::WithArguments},
                        Case{"a bare metavariable solved next", Body::Metavariable}}) {
    Ctx c;
    for (int i = 0; i < 40; ++i) c = c.push(reg(numbered("x", i), nat));
    // Applied in many places: its solution is recorded, and the entries read take it in.
    auto [c0, w] = new_metavar_tp(c);
    for (int i = 0; i < 8; ++i) (void)fam(G(w));
    auto [c1, x] = new_metavar_tp(c0);
    Tp sol = k.body == Body::Bare            ? nat
             : k.body == Body::WithArguments ? fam("F", {var("x1")})
                                             : fam(G(w));
    for (int i = 3; i-- > 0;) sol = pi(numbered("x", i), nat, sol);
    std::vector<Tm> scope;
    for (int i = 0; i < 3; ++i) scope.push_back(var(numbered("x", i)));
    c = c1.push(reg("a", fam(G(x), scope)))
            .push(reg("b", fam(G(x), {var("x0"), var("x1"), var(G(w))})))
            .push(reg("d", fam("F", {var("a")})));
    reset_uid_counter();
    const auto [lib, ref] =
        resolved_in_turn(c, {{x, UvarRes::resolved_tp(sol)}, {w, UvarRes::resolved_tp(fam("G"))}});
    EXPECT_EQ(lib, ref) << k.what;
  }
}

TEST(TypingContextSolve, GraftedInstantiationMatchesThePlainAlgorithm) {
  // A binder of the value with the text of a recorded solution's free name: the pass renames
  // it, which no graft does.
  {
    Ctx c = ctx_of({reg("c", nat)});
    for (int k = 0; k < 16; ++k) c = new_metavar_tm(c, nat).first;
    auto [made, un] = recordable_metavar(c);
    Ctx solved = resolve_metavar(made, un, UvarRes::resolved_tm(var("c"), nat));
    ASSERT_EQ(solved.identity().cells, made.identity().cells);  // recorded
    const Tm m = lam("c", app(N("f"), {var(G(un)), var("c")}));
    const std::string lib = run_shown([&] { return ds_tm(instantiate_metavar_tm(solved, m)); });
    EXPECT_EQ(lib, run_shown([&] { return ds_tm(plain::instantiate(solved, m)); }));
    EXPECT_NE(lib.find("z_"), std::string::npos) << lib;
  }
  // The pass's names of the value keep the binders that feeding a solution used up. A solution
  // pushed solved that has one of their names is then substituted although the value lacks it,
  // and its type without a weak form fails there.
  {
    Ctx c = ctx_of({reg("a", nat), reg("c", nat)});
    c = c.push(
        uvar("u_931", UvarSort::UvarTm, UvarRes::resolved_tm(lam("a", var("a")), arrow(nat, nat))));
    c = c.push(uvar("u_932", UvarSort::UvarTm, UvarRes::resolved_tm(var("a"), fam(P))));
    for (int k = 0; k < 16; ++k)
      c = c.push(uvar("u_" + std::to_string(940 + k), UvarSort::UvarTm,
                      UvarRes::resolved_tm(var("c"), nat)));
    const Tm m = app(G("u_931"), {var("a")});
    const std::string lib = run_shown([&] { return ds_tm(instantiate_metavar_tm(c, m)); });
    EXPECT_EQ(lib, run_shown([&] { return ds_tm(plain::instantiate(c, m)); }));
    EXPECT_EQ(lib.rfind("fails: ast46", 0), 0u) << lib;
  }
  // Solutions pushed solved, found bound nowhere by a first graft; a binder of one of their
  // free names born after it must be seen by the next, in the same context.
  {
    Ctx c = ctx_of({reg("c", nat)});
    for (int k = 0; k < 20; ++k)
      c = c.push(uvar("u_" + std::to_string(960 + k), UvarSort::UvarTm,
                      UvarRes::resolved_tm(var(k == 7 ? "q_free" : "c"), nat)));
    for (const char* binder : {"y_other", "q_free"}) {
      const Tm m = lam(binder, app(N("f"), {var(G("u_967")), var(binder)}));
      const std::string lib = run_shown([&] { return ds_tm(instantiate_metavar_tm(c, m)); });
      EXPECT_EQ(lib, run_shown([&] { return ds_tm(plain::instantiate(c, m)); })) << binder;
    }
  }
  int mismatches = 0;
  for (unsigned seed = 0; seed < 2000 && mismatches < 5; ++seed) {
    RandomSolutions g(seed);
    const bool record = seed % 2 == 1;
    Ctx c = ctx_of({reg("c", nat), reg("x", nat)});
    for (int k = 0; k < RandomSolutions::kMetas; ++k) {
      // Made as reconstruction makes them, and applied in many places, so that their solutions
      // are recorded; or entries of a context pushed solved.
      if (!record) {
        g.metas.push_back("u_" + std::to_string(910 + k));
        continue;
      }
      auto [next, u] = new_metavar_tm(c, k % 3 == 0 ? arrow(nat, nat) : nat);
      c = next;
      g.metas.push_back(u);
      for (int i = 0; i < 8; ++i) (void)(k % 3 == 0 ? app(G(u), {var("z")}) : var(G(u)));
    }
    auto check = [&](const std::string& what, const std::string& lib, const std::string& ref) {
      if (lib == ref) return;
      ++mismatches;
      ADD_FAILURE() << "seed " << seed << ": " << what << "\n library: " << lib
                    << "\n plain:   " << ref;
    };
    // Recorded solutions are read into the entries as rebuilding every entry would leave them,
    // names drawn included. A solution the context refuses leaves the metavariable unsolved.
    // Pushed solved: one cell each, oldest first.
    Ctx rebuilt = c;
    std::vector<UvarRes> pushed(RandomSolutions::kMetas, UvarRes::unresolved());
    for (int k : {3, 17, 0, 8, 12, 5, 19, 1, 14, 9, 6, 11, 2, 15, 18, 4, 10, 7, 16, 13}) {
      if (g.pick(6) == 0) continue;  // left unsolved
      const UvarRes r = g.solution(k);
      const std::string u = g.meta(k);
      if (!record) {
        pushed[k] = r;
        continue;
      }
      const std::string lib = run_shown([&] {
        c = resolve_metavar(c, u, r);
        return joined(c);
      });
      const std::string ref = run_shown([&] {
        rebuilt = plain::resolve_metavar(rebuilt, u, r);
        return joined(rebuilt);
      });
      check("solve " + u, lib, ref);
    }
    if (!record)
      for (int k = 0; k < RandomSolutions::kMetas; ++k)
        c = c.push(uvar(g.meta(k), UvarSort::UvarTm, pushed[k]));
    g.value = true;
    const Tp t = g.tp(3);
    const Tm m = g.tm(3);
    check("instantiate tm " + ds_tm(m),
          run_shown([&] { return ds_tm(instantiate_metavar_tm(c, m)); }),
          run_shown([&] { return ds_tm(plain::instantiate(c, m)); }));
    check("instantiate tp " + ds_tp(t),
          run_shown([&] { return ds_tp(instantiate_metavar_tp(c, t)); }),
          run_shown([&] { return ds_tp(plain::instantiate(c, t)); }));
  }
}

// ---------------------------------------------------------------------------------------------
// Long contexts: every walk over the entries is a loop, and lookups skip what they cannot match.

// Contexts asked about many of their variables, one after another, find each where a walk
// from the top would: in turn, a long context, a prefix of it (its tail), one where a newer
// binding shadows an older one, and one with a binding taken out; each again after the others,
// and after one of them is gone.
TEST(TypingContextLong, ManyLookupsInOneContext) {
  constexpr int kN = 500;
  auto v = [](int i) { return N(std::string("v").append(std::to_string(i))); };
  auto t = [](int i) { return fam(std::string("t").append(std::to_string(i))); };
  Ctx half, all;
  for (int i = 0; i < kN; ++i) {
    all = all.push(CtxEntry::regular(v(i), t(i)));
    all = all.push(CtxEntry::uvar(Sym::intern(std::string("u_y").append(std::to_string(i))),
                                  UvarSort::UvarTp, UvarRes::unresolved()));
    if (i == kN / 2 - 1) half = all;
  }
  const Ctx shadowed = all.push(CtxEntry::regular(v(7), nat));
  std::optional<Ctx> removed = remove_first_name(all, v(9));
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < kN; ++i) {
      const std::string at = "round " + std::to_string(round) + ", v" + std::to_string(i);
      EXPECT_EQ(find_id(all, v(i), no_sig)->type, t(i)) << at;
      const auto in_half = find_id(half, v(i), no_sig);
      EXPECT_EQ(in_half.has_value(), i < kN / 2) << at;
      if (in_half) {
        EXPECT_EQ(in_half->type, t(i)) << at;
      }
      EXPECT_EQ(find_id(shadowed, v(i), no_sig)->type, i == 7 ? nat : t(i)) << at;
    }
    for (int i = 0; removed && i < kN; ++i) {
      const auto r = find_id(*removed, v(i), no_sig);
      EXPECT_EQ(r.has_value(), i != 9) << "round " << round << ", v" << i;
    }
    if (round == 1) removed.reset();
  }
  // A context gone, with the cells listed for it: a cell made in its place (the pool gives its
  // room back first) heads another context, where the same texts are bound to other types.
  Ctx other;
  for (int i = 0; i < kN; ++i) other = other.push(CtxEntry::regular(v(i), nat));
  std::optional<Ctx> gone = all.push(CtxEntry::regular(N("w"), nat));
  for (int i = 0; i < kN; ++i) EXPECT_EQ(find_id(*gone, v(i), no_sig)->type, t(i));
  gone.reset();
  const Ctx next = other.push(CtxEntry::regular(N("w"), nat));
  for (int i = 0; i < kN; ++i) EXPECT_EQ(find_id(next, v(i), no_sig)->type, nat) << "v" << i;
  // Contexts made on top of the one listed, a few cells at a time (one shadowing a variable),
  // and one made beside it: each answers as its own cells say.
  Ctx grown = next;
  for (int step = 0; step < 6; ++step) {
    grown = grown.push(CtxEntry::regular(v(step), t(step))).push(CtxEntry::regular(N("w"), nat));
    for (int i = 0; i < kN; ++i)
      EXPECT_EQ(find_id(grown, v(i), no_sig)->type, i <= step ? t(i) : nat)
          << "step " << step << ", v" << i;
  }
  const Ctx beside = next.rest().push(CtxEntry::regular(v(1), t(1)));
  for (int i = 0; i < kN; ++i)
    EXPECT_EQ(find_id(beside, v(i), no_sig)->type, i == 1 ? t(1) : nat) << "beside, v" << i;
}

TEST(TypingContextLong, HundredThousandEntries) {
  constexpr int kN = 100000;
  // Both entries lie beneath everything added later, so finding bottom or solving u_1 has to get
  // through the full depth.
  Ctx c = ctx_of({reg("bottom", nat), uvar("u_1", UvarSort::UvarTp)});
  // Adds two entries per round and a binding every thousandth round, which gives 2 + 200000 + 100
  // = 200102 entries. A function that recursed once per entry could run out of stack at this
  // depth.
  for (int i = 0; i < kN; ++i) {
    std::string n = std::to_string(i);
    c = c.push(CtxEntry::uvar(Sym::intern(std::string("u_x").append(n)), UvarSort::UvarTp,
                              UvarRes::unresolved()));
    c = c.push(CtxEntry::eq_tp(nat, fam(G("u_1"))));
    if (i % 1000 == 0) c = c.push(CtxEntry::regular(Id::name(std::string("v").append(n)), nat));
  }
  EXPECT_EQ(find_id(c, N("bottom"), no_sig)->type, nat);
  // The 100 bindings v0, v1000 and so on up to v99000, plus bottom.
  EXPECT_EQ(collect_all_vars(c).size(), 101u);
  EXPECT_EQ(instantiate_metavar_tp(c, nat), nat);

  // The equations all mention u_1, whose own entry is the oldest, so nearly half of the entries
  // change and the list has to be rebuilt almost down to its end.
  Ctx solved = resolve_metavar(c, "u_1", UvarRes::resolved_tp(fam("vec")));
  EXPECT_EQ(solved.front(), CtxEntry::eq_tp(nat, fam("vec")));
  EXPECT_EQ(find_id(solved, N("bottom"), no_sig)->type, nat);

  Ctx removed = remove_first_name(c, N("bottom"));
  EXPECT_FALSE(find_id(removed, N("bottom"), no_sig));

  reset_last_shown_ctx();
  // rfind with start position 0 tests for a prefix without searching the rest of this very long
  // text. The newest entry is the equation, because round 99999 adds no binding after it.
  EXPECT_EQ(ds_ctxtype(c).rfind("{+ [=tp]nat = u_1" + SEP + "+ [U][tp]u_x99999 -> unresolved", 0),
            0u);
  EXPECT_EQ(ds_ctxtype(c.push(reg("top", nat))), "{+ [r]top : nat} (additions only)");
  // The baseline holds the context last printed. The reset keeps this long one from being the
  // baseline when the next test prints.
  reset_last_shown_ctx();
}

}  // namespace
}  // namespace sigcheck
