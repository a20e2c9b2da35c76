#pragma once
// Helpers shared by the unit tests.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ast.h"
#include "failure.h"
#include "typing_context.h"

namespace sigcheck {

// The message of the Failure that f raises, or "(no failure)" when it returns normally.
inline std::string failure_of(const std::function<void()>& f) {
  try {
    f();
  } catch (const Failure& e) {
    return e.message();
  }
  return "(no failure)";
}

// Short builders for the values that the tests write by hand. A test file says
// `using namespace test;`; a file's own builders keep names that none of these has.
namespace test {

// Identifiers: N a name, G a generated name (a metavariable's), P the placeholder; binder_id
// reads "_" as the placeholder, as a binder or declaration written "_" has no name.
inline Id N(std::string_view s) { return Id::name(s); }
inline Id G(std::string_view s) { return Id::gen(s); }
inline const Id P = Id::placeholder();
inline Id binder_id(std::string_view x) { return x == "_" ? Id::placeholder() : Id::name(x); }
// A text, interned.
inline Sym S(std::string_view s) { return Sym::intern(s); }

// Texts of test names: the prefix followed by the digits of i (appended in place: GCC 12 warns
// wrongly on "lit" + string).
inline std::string numbered(const char* prefix, int i) {
  std::string s = prefix;
  s += std::to_string(i);
  return s;
}

// Two names c<i> other than x whose bloom bits together cover x's, neither alone: a term or a
// context holding both passes every mask test for x, and only the walk can tell that x is
// absent. Given x's text, the texts; given a name, the names.
inline std::pair<std::string, std::string> covering(std::string_view x) {
  const std::uint64_t want = Sym::intern(x).bloom();
  const int lo = __builtin_ctzll(want), hi = 63 - __builtin_clzll(want);
  std::string a, b;
  for (int i = 0; a.empty() || b.empty(); ++i) {
    std::string c = numbered("c", i);
    const std::uint64_t bits = Sym::intern(c).bloom();
    if (c == x || (bits & want) == want) continue;
    if (a.empty() && ((bits >> lo) & 1))
      a = c;
    else if (b.empty() && ((bits >> hi) & 1))
      b = c;
  }
  return {a, b};
}
inline std::pair<Id, Id> covering(const Id& x) {
  auto [a, b] = covering(x.text());
  return {N(a), N(b)};
}

// Terms: a variable (v for short), a head applied to a spine, the placeholder applied to one
// (an omitted term), a lambda.
inline Tm var(const Id& h) { return mk_var(h); }
inline Tm var(std::string_view h) { return mk_var(N(h)); }
inline Tm v(std::string_view h) { return var(h); }
inline Tm app(const Id& h, std::vector<Tm> args) {
  return mk_head_spine(h, Spine(std::move(args)));
}
inline Tm app(std::string_view h, std::vector<Tm> args) { return app(N(h), std::move(args)); }
inline Tm hole(std::vector<Tm> args = {}) { return app(P, std::move(args)); }
inline Tm lam(std::string_view x, Tm body) { return mk_lam(binder_id(x), std::move(body)); }

// Types: a family applied to a spine, a dependent product, an arrow.
inline Tp fam(const Id& h, std::vector<Tm> args = {}) {
  return mk_family_app(h, Spine(std::move(args)));
}
inline Tp fam(std::string_view h, std::vector<Tm> args = {}) { return fam(N(h), std::move(args)); }
inline Tp pi(std::string_view x, Tp a, Tp b) {
  return mk_pi(binder_id(x), std::move(a), std::move(b));
}
inline Tp arrow(Tp a, Tp b) { return mk_arrow(std::move(a), std::move(b)); }

// Contexts: one from its entries, newest first; a bound variable, an implicit free variable and
// a metavariable's entry.
inline Ctx ctx_of(const std::vector<CtxEntry>& newest_first) {
  Ctx c;
  for (auto it = newest_first.rbegin(); it != newest_first.rend(); ++it) c = c.push(*it);
  return c;
}
inline CtxEntry reg(std::string_view x, Tp a) { return CtxEntry::regular(N(x), std::move(a)); }
inline CtxEntry free_var(std::string_view x, Tp a) { return CtxEntry::free(S(x), std::move(a)); }
inline CtxEntry uvar(std::string_view u, UvarSort k, UvarRes r = UvarRes::unresolved()) {
  return CtxEntry::uvar(S(u), k, std::move(r));
}

// Expected texts: D the separator between a head and its spine, SEP the one between two items of
// a printed context; dots writes D for each "." of s, for readability.
inline const std::string D = " \xE2\x8B\x85 ";
inline const std::string SEP = ",\n\t\t\t\t\t\t\t\t\t\t ";
inline std::string dots(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (c == '.')
      out += D;
    else
      out += c;
  }
  return out;
}

}  // namespace test
}  // namespace sigcheck
