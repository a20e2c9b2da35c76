#include "hereditary_substitution.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "borrowed.h"
#include "failure.h"
#include "flags.h"
#include "open_table.h"
#include "run.h"
#include "stack.h"
#include "uid.h"

namespace sigcheck {

// Lambda chains and Pi chains can be as long as the input, so every operation here walks them
// in a loop; only nesting inside spines and Pi domains recurses. Where a handled operation
// walks a chain in a loop, each link still counts as one call: it gets its own context line,
// built from the value that link received, and names are drawn in the order the recursion
// would draw them.
//
// Results share every subterm that comes out unchanged. The decision is taken after the walk
// (a node whose parts come back as the same nodes is reused), never by skipping the walk, so
// names and failures are exactly those of a full rebuild.

namespace {

Id fresh_var() { return Id::name(nextz()); }

// Each node's head mask over-approximates the heads beneath it, so a subterm whose mask lacks
// x's bits holds no occurrence of x and is not walked; the answer is the full walk's.
// A node without Gen heads holds no metavariable at all, however full its mask.
template <class T>
bool may_hold(const T& t, const Id& x) {
  if (x.is_gen() && !t.has_gens()) return false;
  const std::uint64_t b = x.sym().bloom();
  return (t.heads() & b) == b;
}

// Whether no live lambda or Pi type binds any head text of n, so that no binder can capture a
// variable of n. Looks at a few nodes of n at most; a larger n is taken as capturable.
bool uncapturable_now(const Tm& n) {
  constexpr int kBudget = 16;
  const Tm* todo[kBudget];
  int count = 0, seen = 0;
  todo[count++] = &n;
  while (count > 0) {
    const Tm* m = todo[--count];
    if (++seen > kBudget) return false;
    if (m->is_lam()) {
      todo[count++] = &m->body();
      continue;
    }
    if (m->head().sym().term_binders() != 0) return false;
    for (const Tm& a : m->spine()) {
      if (count == kBudget) return false;
      todo[count++] = &a;
    }
  }
  return true;
}

// One substitution asks this at every subterm, about the same n. The answer is kept with n
// (held, so its address is not reused) until a text without live binders gains one; an answer
// "capturable" that turned stale only costs a walk. The outermost substitution lets go of n when
// it returns, so that no value stays held (and its binders counted live) past it.
struct SubstitutionScope {
  SubstitutionScope() { ++run_state.substitution_depth; }
  ~SubstitutionScope() {
    if (--run_state.substitution_depth == 0) run_state.uncapturable = detail::CaptureAnswer();
  }
  SubstitutionScope(const SubstitutionScope&) = delete;
  SubstitutionScope& operator=(const SubstitutionScope&) = delete;
};

bool uncapturable(const Tm& n) {
  detail::CaptureAnswer& last = run_state.uncapturable;
  if (last.n.node() == n.node() && last.births == Sym::births()) return last.answer;
  last.answer = uncapturable_now(n);
  last.n = n;
  last.births = Sym::births();
  return last.answer;
}

// The one-binder weak type that feeding uses to expand a head-spine.
const WeakTp& base_arrow() {
  static const WeakTp* w = new WeakTp(mk_wbase_arrow());
  return *w;
}

const char kNoContract[] = "Cannot eta-contract lambda, last element does not match abstraction";

// Maps f over the arguments, left to right. Returns sp itself when every argument comes back
// as the same node, so unchanged spines cost no allocation.
template <class F>
Spine map_spine(const Spine& sp, F&& f) {
  std::vector<Tm> out;
  bool changed = false;
  for (std::size_t i = 0; i < sp.size(); ++i) {
    Tm r = f(sp[i]);
    if (!changed) {
      if (r.same_node(sp[i])) continue;
      changed = true;
      out.reserve(sp.size());
      out.assign(sp.begin(), sp.begin() + i);
    }
    out.push_back(std::move(r));
  }
  return changed ? Spine(std::move(out)) : sp;
}

Tm rebuild_head_spine(const Tm& orig, const Id& head, const Spine& sp) {
  if (head == orig.head() && sp.same_node(orig.spine())) return orig;
  return mk_head_spine(head, sp);
}

Tp rebuild_family_app(const Tp& orig, const Id& head, const Spine& sp) {
  if (head == orig.head() && sp.same_node(orig.spine())) return orig;
  return mk_family_app(head, sp);
}

// One link of a lambda chain: the lambda that link received, and the binder of its result
// (a fresh name when the link renamed a capturing binder).
struct LamLink {
  Tm received;
  Id binder;
  bool renamed;
};

Tm rebuild_lams(const std::vector<LamLink>& links, Tm inner) {
  for (auto it = links.rbegin(); it != links.rend(); ++it) {
    if (!it->renamed && it->received.body().same_node(inner))
      inner = it->received;
    else
      inner = mk_lam(it->binder, std::move(inner));
  }
  return inner;
}

// A walk's `line` argument when it appends no context line (renaming).
struct NoLine {};
template <class Line>
constexpr bool kAppendsLines = !std::is_same_v<std::decay_t<Line>, NoLine>;

// The lines that the calls of the recursion a walk stands for append as a failure unwinds
// them: first that of the link being worked on, if any, then those of links[0, open),
// innermost first. `line` builds one link's line from the value that link received. Out of
// line, so that its strings take no room in the frames of the recursion.
template <class T, class Link, class Line>
[[gnu::noinline, gnu::cold]] std::string chain_lines(const T* working,
                                                     const std::vector<Link>& links,
                                                     std::size_t open, const Line& line) {
  std::string s;
  if (working) s = line(*working);
  for (std::size_t i = open; i-- > 0;) s += line(links[i].received);
  return s;
}

// Walks the lambda chain of m as the recursion over lambda bodies would. A link whose binder
// equals `bound` ends the walk and is kept whole (the variable is not free below it). A link
// whose binder `captures` gets a fresh name, and its body is renamed to it before anything
// beneath is looked at. `leaf` maps the head-spine at the end. `enter` runs as each link is
// entered. `line` builds the context line of one link from the lambda it received: a failure
// gets the line of every link entered, innermost first, from one with_context around the whole
// walk (one per link would nest as deep as the chain is long). Always inlined: as a call of its
// own it would add a frame to each level of the recursion through spines.
template <class Captures, class Leaf, class Enter, class Line>
[[gnu::always_inline]] inline Tm map_lam_chain(const Tm& m, const Id& bound, Captures&& captures,
                                               Leaf&& leaf, Enter&& enter, Line&& line) {
  Borrowed<LamLink> borrowed;
  std::vector<LamLink>& links = *borrowed;
  Tm cur = m;  // the link being worked on: it is not in `links` yet
  auto walk = [&] {
    for (;;) {
      enter(cur);
      if (cur.is_head_spine() || cur.binder() == bound) break;
      Id y = cur.binder();
      if (captures(y)) {
        Id z = fresh_var();
        Tm body1 = rename_in_tm(z, y, cur.body());
        links.push_back({cur, z, true});
        cur = std::move(body1);
      } else {
        links.push_back({cur, y, false});
        cur = Tm(cur.body());
      }
    }
    Tm inner = cur.is_head_spine() ? leaf(cur) : cur;
    return rebuild_lams(links, std::move(inner));
  };
  if constexpr (!kAppendsLines<Line>) {
    return walk();
  } else {
    return with_context([&] { return chain_lines(&cur, links, links.size(), line); }, walk);
  }
}

// One link of a Pi chain: the Pi it received and the binder of its result.
struct PiLink {
  Tp received;
  Id binder;
  bool renamed;
};

Tp rebuild_pi(const PiLink& l, Tp dom, Tp body) {
  if (!l.renamed && l.received.domain().same_node(dom) && l.received.pi_body().same_node(body))
    return l.received;
  return mk_pi(l.binder, std::move(dom), std::move(body));
}

// Walks the Pi chain of t as the recursion over Pi bodies would: bodies first, going down;
// then the domains, innermost first, each link returning once its domain is done. A link whose
// binder equals `bound` ends the walk: its domain is mapped and its body kept. Capture and
// context lines are as in map_lam_chain, for the links whose calls have not returned. `leaf`
// maps the Type, CoType or FamilyApp at the end, `dom` a domain.
template <class Captures, class Leaf, class Dom, class Enter, class Line>
[[gnu::always_inline]] inline Tp map_pi_chain(const Tp& t, const Id& bound, Captures&& captures,
                                              Leaf&& leaf, Dom&& dom, Enter&& enter, Line&& line) {
  Borrowed<PiLink> borrowed;
  std::vector<PiLink>& links = *borrowed;
  Tp cur = t;
  bool descending = true;
  std::size_t open = 0;  // while ascending: the links whose calls have not returned
  auto walk = [&] {
    for (;;) {
      enter(cur);
      if (!cur.is_pi() || cur.binder() == bound) break;
      Id y = cur.binder();
      if (captures(y)) {
        Id z = fresh_var();
        Tp body1 = rename_in_tp(z, y, cur.pi_body());
        links.push_back({cur, z, true});
        cur = std::move(body1);
      } else {
        links.push_back({cur, y, false});
        cur = Tp(cur.pi_body());
      }
    }
    Tp r;
    if (cur.is_pi()) {
      Tp a = dom(cur.domain());
      r = a.same_node(cur.domain()) ? cur : mk_pi(cur.binder(), std::move(a), cur.pi_body());
    } else {
      r = leaf(cur);
    }
    descending = false;
    for (open = links.size(); open > 0; --open) {
      const PiLink& l = links[open - 1];
      r = rebuild_pi(l, dom(l.received.domain()), std::move(r));
    }
    return r;
  };
  if constexpr (!kAppendsLines<Line>) {
    return walk();
  } else {
    return with_context(
        [&] {
          return descending ? chain_lines(&cur, links, links.size(), line)
                            : chain_lines<Tp>(nullptr, links, open, line);
        },
        walk);
  }
}

// Past the checks, both identifiers are Names. False when old is the placeholder: nothing to
// rename.
bool rename_checks(const Id& new_id, const Id& old_id) {
  if (new_id.is_placeholder()) fail("cannot rename to a placeholder");
  if (new_id.is_gen()) fail("cannot rename to a gen");
  if (old_id.is_placeholder()) return false;
  if (old_id.is_gen()) fail("warning: Gen subst hs7");
  return true;
}

void target_to(std::string& s, const Tm& m) {
  s += " into tm ";
  ds_tm_to(s, m);
}
void target_to(std::string& s, const Tp& t) {
  s += " into tp ";
  ds_tp_to(s, t);
}

// "substituting tm N for x into tm M at index a" (or "into tp T"): the context line's text, and
// the trace's.
template <class Target>
std::string what_sub(const Tm& n, const WeakTp& a, const Id& x, const Target& target) {
  std::string s = "substituting tm ";
  ds_tm_to(s, n);
  s += " for ";
  s += ds_id(x);
  target_to(s, target);
  s += " at index ";
  ds_weaktp_to(s, a);
  return s;
}
std::string what_tm(const Tm& n, const WeakTp& a, const Id& x, const Tm& m) {
  return what_sub(n, a, x, m);
}
std::string what_tp(const Tm& n, const WeakTp& a, const Id& x, const Tp& t) {
  return what_sub(n, a, x, t);
}

std::string line_tm(const Tm& n, const WeakTp& a, const Id& x, const Tm& m) {
  return "\n when " + what_tm(n, a, x, m);
}

std::string line_tp(const Tm& n, const WeakTp& a, const Id& x, const Tp& t) {
  return "\n when " + what_tp(n, a, x, t);
}

std::string line_tp_in_tp(const Tp& s0, const Id& x, const Tp& t) {
  std::string s = "\n when substituting tp ";
  ds_tp_to(s, s0);
  s += " for ";
  s += ds_id(x);
  s += " into tp ";
  ds_tp_to(s, t);
  return s;
}

std::string line_feed_tp(const Spine& sp, const Tp& s0) {
  std::string s = "\n when attempting to feed ";
  ds_spine_to(s, sp);
  s += " into ";
  ds_tp_to(s, s0);
  return s;
}

// The lines of the levels of h_sub_feed_spine_tp that a failure at level i unwinds, innermost
// first: level j received the arguments from j on and fed[j] (cur for level i). Out of line,
// as chain_lines.
[[gnu::noinline, gnu::cold]] std::string feed_lines(const Spine& sp, std::size_t i, const Tp& cur,
                                                    const std::vector<Tp>& fed) {
  std::string s = line_feed_tp(sp.drop_front(i), cur);
  for (std::size_t j = i; j-- > 0;) s += line_feed_tp(sp.drop_front(j), fed[j]);
  return s;
}

}  // namespace

namespace {

// The results of one memo, keyed by the target node: open addressing on the address, at most
// half full. A batch fills one with thousands of results and drops it at once, so the entries
// live in one array rather than one allocation each. The handles keep both nodes alive, so no
// address is reused while the memo lives.
template <class T>
class NodeMemo {
 public:
  const T* find(const T& from) const {
    const void* key = from.node();
    const Slot* s = slots_.find(hash_of(key), [&](const Slot& s) { return s.key == key; });
    return s ? &s->to : nullptr;
  }
  // Keeps the first result recorded for a node.
  void add(const T& from, const T& to) {
    const void* key = from.node();
    auto [s, found] = slots_.insert(hash_of(key), [&](const Slot& s) { return s.key == key; });
    if (!found) s = Slot{key, from, to};
  }

 private:
  static std::uint64_t hash_of(const void* key) {
    auto h = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
    h *= 0x9E3779B97F4A7C15ull;
    return h >> 20;
  }
  struct Slot {
    const void* key = nullptr;
    T from, to;
    bool free() const { return !key; }
    std::uint64_t hash() const { return hash_of(key); }
  };
  OpenTable<Slot> slots_{64};
};

}  // namespace

struct SubstMemo::Impl {
  Impl* outer;
  bool tm_solution;  // n at a for x; otherwise the type s for x
  // The solution and its index, held: while the memo lives their addresses name them and no
  // other node, so comparing addresses compares the very values.
  Tm n;
  Tp s;
  WeakTp a;
  Id x;
  const void* solution() const {
    return tm_solution ? static_cast<const void*>(n.node()) : static_cast<const void*>(s.node());
  }
  const TermNames* names;  // the solution's, when exact
  // Keyed by the target node; the handles keep both nodes alive, so no address is reused.
  NodeMemo<Tm> tms;
  NodeMemo<Tp> tps;
  // names->unbound_everywhere(), as last worked out, and Sym::births() then: it holds until a
  // text without live binders gains one.
  bool unbound = false;
  std::uint64_t unbound_births = UINT64_MAX;
};

namespace {

SubstMemo::Impl*& current_memo = run_state.current_memo;

// The memo that serves this call: the newest one, when it is for this very substitution and
// the target is shared (a node with one handle cannot be met again). Traces would show the
// skipped calls, so a build with them keeps none.
SubstMemo::Impl* memo_for(bool tm_solution, const void* solution, const void* index, const Id& x,
                          bool shared) {
  SubstMemo::Impl* m = current_memo;
  if (debug_hsub || !m || !shared) return nullptr;
  if (m->tm_solution != tm_solution || m->solution() != solution || m->a.node() != index ||
      m->x != x)
    return nullptr;
  return m;
}

// The capture test at a binder y of a substitution of the solution n (a term or a type): y
// free in n. The newest memo knows the answer when it is for this solution.
bool captures(const Id& y, const Tm& n) {
  const SubstMemo::Impl* m = current_memo;
  if (m && m->names && m->tm_solution && m->solution() == n.node())
    return y.is_name() && m->names->has_free_name(y.sym());
  return occurs_in_tm(y, n);
}
bool captures(const Id& y, const Tp& s) {
  const SubstMemo::Impl* m = current_memo;
  if (m && m->names && !m->tm_solution && m->solution() == s.node())
    return y.is_name() && m->names->has_free_name(y.sym());
  return occurs_in_tp(y, s);
}

// A substitution of n for x into a subterm that x does not occur in, and whose binders cannot
// capture n's variables, renames nothing, draws no name and cannot fail: the subterm comes back
// as it is, as the walk would return it.
//
// The bare x itself (feeding a spine of variables into binders of the same names) captures
// nothing either: only a binder named x could, and such a binder ends the walk first.
template <class T>
bool substitution_keeps(const T& target, const Tm& n, const Id& x) {
  if (debug_hsub) return false;
  // A head without arguments, and without binders, that is not x: nothing to substitute in it.
  // Its head mask cannot tell when another text shares x's bloom bits, as one in a thousand do.
  if constexpr (std::is_same_v<T, Tp>) {
    if (target.is_family_app() && target.spine().empty() && target.head() != x) return true;
  } else {
    if (target.is_head_spine() && target.spine().empty() && target.head() != x) return true;
  }
  const bool self = n.is_head_spine() && n.head() == x && n.spine().empty();
  if (may_hold(target, x)) {
    // The masks cannot rule x out (a text sharing its bloom bits is in there). For the bare x
    // itself an exact look is far cheaper than the walk: where x is not free, substituting x
    // for x gives the target back for the reason below.
    if (!self) return false;
    if constexpr (std::is_same_v<T, Tp>)
      return !occurs_in_tp(x, target);
    else
      return !occurs_in_tm(x, target);
  }
  if (self) return true;
  // A memo of this solution knows its exact names: however large the solution, no binder can
  // capture it when no live binder has the text of one of its free heads.
  if (SubstMemo::Impl* m = current_memo;
      m && m->names && m->tm_solution && m->solution() == n.node()) {
    if (m->unbound_births != Sym::births()) {
      m->unbound = m->names->unbound_everywhere();
      m->unbound_births = Sym::births();
    }
    if (m->unbound) return true;
  }
  return uncapturable(n);
}

template <class T>
const T* memo_find(const NodeMemo<T>& map, const T& t) {
  return map.find(t);
}

}  // namespace

SubstMemo::SubstMemo(const Tm& n, const WeakTp& a, const Id& x, const TermNames* names)
    : impl_(new Impl{
          current_memo, true, n, Tp(), a, x, names && names->exact() ? names : nullptr, {}, {}}) {
  current_memo = impl_;
}
SubstMemo::SubstMemo(const Tp& s, const Id& x, const TermNames* names)
    : impl_(new Impl{current_memo,
                     false,
                     Tm(),
                     s,
                     WeakTp(),
                     x,
                     names && names->exact() ? names : nullptr,
                     {},
                     {}}) {
  current_memo = impl_;
}
SubstMemo::~SubstMemo() {
  current_memo = impl_->outer;
  delete impl_;
}

namespace detail {
void destroy_name_gens(Node* n) { destroy_as<TermNames::Gens>(n); }
void destroy_name_texts(Node* n) { destroy_as<TermNames::Texts>(n); }
}  // namespace detail

// ----- Names -----

// One walk over the tree, keeping count of the binders in scope (on the texts themselves), so
// that only free Name heads are listed. A term whose tree is far larger than its graph (shared
// subterms) ends the walk early; the graph is then walked once and every Name head listed,
// bound or not: more names only make fewer substitutions look skippable.
namespace {
constexpr std::size_t kTreeBudget = 1 << 16;
}

struct TermNames::Walk {
  // UnbindNewest: the Unbind items of a run of Pi types, one after another, for the newest
  // texts bound, as many as its p counts.
  enum class Op : std::uint8_t { Tm, Tp, Bind, Unbind, UnbindNewest };
  struct Item {
    Op op;
    const void* p;  // the Tm or Tp, the text's data for Bind/Unbind, or a count
  };
  static Item unbind_newest(std::size_t n) {
    return {Op::UnbindNewest, reinterpret_cast<const void*>(n)};
  }
  static std::size_t count(const Item& it) { return reinterpret_cast<std::uintptr_t>(it.p); }
  static Item tm(const Tm& m) { return {Op::Tm, &m}; }
  static Item tp(const Tp& t) { return {Op::Tp, &t}; }
};

TermNames::Gathered& TermNames::gathered() {
  if (!in_) in_ = std::make_unique<Gathered>();
  return *in_;
}

void TermNames::add(const Tm& m) { walk(&m, nullptr); }
void TermNames::add(const Tp& t) { walk(nullptr, &t); }

// The walk takes at most four visits per binder of such a chain, and two for its body.
bool TermNames::fits_bare_chain(std::size_t n) { return n < (kTreeBudget - 8) / 4; }

void TermNames::add_bare_chain(const std::vector<Id>& binders, const std::vector<Tp>& domains,
                               const Tp& b) {
  assert(binders.size() == domains.size() && fits_bare_chain(binders.size()));
  Gathered& in = gathered();
  // The walk's heads, in its order: each domain after its binder, the body last.
  in.binders.reserve(in.binders.size() + binders.size());
  for (std::size_t i = 0; i < binders.size(); ++i) {
    if (!binders[i].is_placeholder()) in.binders.push_back(binders[i].sym());
    in.head(domains[i].head());
  }
  in.head(b.head());
}

void TermNames::walk(const Tm* m0, const Tp* t0) {
  using W = Walk;
  // Borrowed: every entry of a context is walked once, and most walks are short.
  Borrowed<W::Item> todo_list;
  Borrowed<Sym> bound_list;
  std::vector<W::Item>& todo = *todo_list;
  std::vector<Sym>& bound = *bound_list;  // the texts whose scope count is raised, to undo them
  todo.push_back(m0 ? W::tm(*m0) : W::tp(*t0));
  Gathered& in = gathered();
  const std::size_t gens0 = in.gens.size(), names0 = in.names.size(), binders0 = in.binders.size();
  std::size_t visits = 0;
  // Every binder counts for capture (a Gen one too, which no real term has); only a Name one
  // hides Name heads beneath it.
  auto bind = [&](const Id& y, std::vector<W::Item>& items) {
    if (y.is_placeholder()) return;
    in.binders.push_back(y.sym());
    if (y.is_name()) items.push_back({W::Op::Unbind, &y});
  };
  bool complete = true;
  // A spine's bare heads, most of its arguments, are taken as they come rather than queued: each
  // still counts as a visit, and the scopes are those it would meet when taken from the queue.
  auto args = [&](const Spine& sp) {
    for (const Tm& a : sp) {
      prefetch_ahead(&a, sp.end());
      if (a.is_lam() || !a.spine().empty()) {
        todo.push_back(W::tm(a));
      } else if (++visits > kTreeBudget) {
        complete = false;
        return;
      } else {
        in.head(a.head());
      }
    }
  };
  while (complete && !todo.empty()) {
    if (++visits > kTreeBudget) {
      complete = false;
      break;
    }
    const W::Item it = todo.back();
    todo.pop_back();
    switch (it.op) {
      case W::Op::Bind: {
        Sym y = static_cast<const Id*>(it.p)->sym();
        ++y.scope();
        bound.push_back(y);
        break;
      }
      case W::Op::Unbind: {
        --static_cast<const Id*>(it.p)->sym().scope();
        bound.pop_back();
        break;
      }
      case W::Op::UnbindNewest: {
        // The item counted one visit; the others it stands for count the rest.
        const std::size_t n = W::count(it);
        visits += n - 1;
        if (visits > kTreeBudget) {
          complete = false;
          break;
        }
        for (std::size_t k = 0; k < n; ++k) {
          --bound.back().scope();
          bound.pop_back();
        }
        break;
      }
      case W::Op::Tm: {
        const Tm& m = *static_cast<const Tm*>(it.p);
        if (m.is_lam()) {
          bind(m.binder(), todo);
          todo.push_back(W::tm(m.body()));
          if (m.binder().is_name()) todo.push_back({W::Op::Bind, &m.binder()});
          break;
        }
        in.head(m.head());
        args(m.spine());
        break;
      }
      case W::Op::Tp: {
        const Tp* tp = static_cast<const Tp*>(it.p);
        if (tp->is_family_app()) {
          in.head(tp->head());
          args(tp->spine());
          break;
        }
        // A run of Pi types with bare family domains (the long chains of a metavariable over
        // the variables in scope) is taken in one loop: each Pi type, domain and binder's
        // scope still counts as the visit it would be when taken from the queue, and their
        // Unbind items, which would come off the queue one after another once the body is
        // done, are one item.
        std::size_t names_bound = 0;
        auto end_run = [&] {
          if (names_bound > 0) todo.push_back(W::unbind_newest(names_bound));
          names_bound = 0;
        };
        // The run's binders are written in place, with room made first: a chain over the
        // variables in scope is long. `settle` trims both lists to what was written.
        std::size_t run = 0;
        for (const Tp* q = tp; q->is_pi() && q->domain().is_family_app() &&
                               q->domain().spine().empty() && run <= kTreeBudget;
             q = &q->pi_body())
          ++run;
        const std::size_t binders_at = in.binders.size(), bound_at = bound.size();
        std::size_t binders_run = 0, bound_run = 0;
        in.binders.resize(binders_at + run, Sym());
        bound.resize(bound_at + run, Sym());
        auto settle = [&] {
          in.binders.resize(binders_at + binders_run);
          bound.resize(bound_at + bound_run);
        };
        for (bool first = true; tp->is_pi(); first = false) {
          const Tp& t = *tp;
          if (!first && ++visits > kTreeBudget) {
            complete = false;
            break;
          }
          const Tp& d = t.domain();
          if (!d.is_family_app() || !d.spine().empty()) {
            // The domain lies outside the binder's scope.
            settle();
            end_run();
            bind(t.binder(), todo);
            todo.push_back(W::tp(t.pi_body()));
            if (t.binder().is_name()) todo.push_back({W::Op::Bind, &t.binder()});
            todo.push_back(W::tp(d));
            tp = nullptr;
            break;
          }
          const Id& y = t.binder();
          if (!y.is_placeholder()) in.binders[binders_at + binders_run++] = y.sym();
          if (++visits > kTreeBudget) {
            complete = false;
            break;
          }
          in.head(d.head());
          if (y.is_name()) {
            if (++visits > kTreeBudget) {
              complete = false;
              break;
            }
            ++y.sym().scope();
            bound[bound_at + bound_run++] = y.sym();
            ++names_bound;
          }
          tp = &t.pi_body();
        }
        // (Settled already where a domain ended the run.)
        if (tp) settle();
        if (!complete || !tp) break;
        end_run();
        // The body after the run is the visit it would be from the queue.
        if (tp != it.p && ++visits > kTreeBudget) {
          complete = false;
          break;
        }
        const Tp& t = *tp;
        if (t.is_family_app()) {
          in.head(t.head());
          args(t.spine());
        }
        break;
      }
    }
  }
  for (Sym y : bound) --y.scope();
  if (complete) return;
  in.gens.resize(gens0);
  in.names.resize(names0);
  in.binders.resize(binders0);
  exact_ = false;
  walk_graph(m0, t0);
}

void TermNames::walk_graph(const Tm* m0, const Tp* t0) {
  Gathered& in = gathered();
  std::unordered_set<const void*> seen;
  std::vector<const Tm*> tms;
  std::vector<const Tp*> tps;
  if (m0) tms.push_back(m0);
  if (t0) tps.push_back(t0);
  auto head = [&](const Id& h) {
    if (h.is_gen()) in.gens.push_back(h.sym());
    if (h.is_name()) in.names.push_back(h.sym());
  };
  while (!tms.empty() || !tps.empty()) {
    if (!tps.empty()) {
      const Tp* t = tps.back();
      tps.pop_back();
      if (t->shared() && !seen.insert(t->node()).second) continue;
      if (t->is_pi()) {
        if (t->binder().is_name()) in.binders.push_back(t->binder().sym());
        tps.push_back(&t->domain());
        tps.push_back(&t->pi_body());
      } else if (t->is_family_app()) {
        head(t->head());
        for (const Tm& a : t->spine()) tms.push_back(&a);
      }
      continue;
    }
    const Tm* m = tms.back();
    tms.pop_back();
    if (m->shared() && !seen.insert(m->node()).second) continue;
    if (m->is_lam()) {
      if (!m->binder().is_placeholder()) in.binders.push_back(m->binder().sym());
      tms.push_back(&m->body());
      continue;
    }
    head(m->head());
    for (const Tm& a : m->spine()) tms.push_back(&a);
  }
}

namespace {

using Gens = TermNames::Gens;
using Texts = TermNames::Texts;

bool gens_hold(const Gens* g, std::uint32_t n) {
  if (!g || n == GenNumbers::kNone) return false;
  const std::uint32_t w = n / 64;
  if (w < g->first_word || w - g->first_word >= g->words.size()) return false;
  return (g->words[w - g->first_word] >> (n % 64)) & 1;
}

// Whether f(text) holds for some Gen of the set; the Gens are asked in the order of their
// numbers, up to the first that holds.
template <class F>
bool any_gen(const Gens* g, F&& f) {
  if (!g) return false;
  for (std::size_t i = 0; i < g->words.size(); ++i)
    for (std::uint64_t w = g->words[i]; w != 0; w &= w - 1) {
      const auto bit = static_cast<std::uint32_t>(__builtin_ctzll(w));
      if (f(gen_numbers.text((g->first_word + static_cast<std::uint32_t>(i)) * 64 + bit)))
        return true;
    }
  return false;
}

// A new set, its words filled in, with its count.
Rc<Gens> counted(Gens* g) {
  for (std::uint64_t w : g->words) g->count += static_cast<std::uint32_t>(__builtin_popcountll(w));
  return Rc<Gens>(g);
}

Rc<Gens> unite_gens(const Rc<Gens>& a, const Rc<Gens>& b) {
  if (!b) return a;
  if (!a) return b;
  const std::uint32_t first = std::min(a->first_word, b->first_word);
  const std::size_t end =
      std::max(a->first_word + a->words.size(), b->first_word + b->words.size());
  // b within a: a serves as the union.
  if (first == a->first_word && end == a->first_word + a->words.size()) {
    bool within = true;
    for (std::size_t i = 0; within && i < b->words.size(); ++i) {
      const std::uint64_t w = b->words[i];
      within = (a->words[b->first_word - a->first_word + i] & w) == w;
    }
    if (within) return a;
  }
  auto* g = new Gens();
  g->first_word = first;
  g->words.assign(end - first, 0);
  for (const Gens* s : {a.get(), b.get()})
    for (std::size_t i = 0; i < s->words.size(); ++i)
      g->words[s->first_word - first + i] |= s->words[i];
  return counted(g);
}

bool texts_hold(const Texts* t, Sym s) {
  return t && std::binary_search(t->items.begin(), t->items.end(), s);
}

bool texts_within(const Texts& few, const Texts& many) {
  if (few.items.size() > many.items.size()) return false;
  for (Sym s : few.items)
    if (!std::binary_search(many.items.begin(), many.items.end(), s)) return false;
  return true;
}

Rc<Texts> unite_texts(const Rc<Texts>& a, const Rc<Texts>& b) {
  if (!b) return a;
  if (!a) return b;
  if (texts_within(*b.get(), *a.get())) return a;
  if (texts_within(*a.get(), *b.get())) return b;
  auto* t = new Texts();
  t->own.reserve(a->items.size() + b->items.size());
  std::set_union(a->items.begin(), a->items.end(), b->items.begin(), b->items.end(),
                 std::back_inserter(t->own));
  t->items = t->own;
  return Rc<Texts>(t);
}

// The sorted texts without repeats, or null for none.
Rc<Texts> texts_of(std::vector<Sym>& v) {
  if (v.empty()) return Rc<Texts>();
  // Texts interned one after the other often come in their order already.
  if (!std::is_sorted(v.begin(), v.end())) std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
  auto* t = new Texts();
  t->own = std::move(v);
  t->items = t->own;
  return Rc<Texts>(t);
}

std::uint64_t bloom_of(const Texts* t) {
  std::uint64_t b = 0;
  if (t)
    for (Sym s : t->items) b |= s.bloom();
  return b;
}

}  // namespace

void TermNames::seal() {
  if (!in_) return;
  Gathered& in = *in_;
  if (!in.gens.empty()) {
    std::uint32_t lo = UINT32_MAX, hi = 0;
    std::vector<std::uint32_t> numbers;
    numbers.reserve(in.gens.size());
    for (Sym s : in.gens) {
      const std::uint32_t n = gen_numbers.of(s);
      numbers.push_back(n);
      lo = std::min(lo, n);
      hi = std::max(hi, n);
      gens_bloom_ |= s.bloom();
    }
    auto* g = new Gens();
    g->first_word = lo / 64;
    g->words.assign(hi / 64 - lo / 64 + 1, 0);
    for (std::uint32_t n : numbers)
      g->words[n / 64 - g->first_word] |= std::uint64_t{1} << (n % 64);
    gens_ = unite_gens(gens_, counted(g));
  }
  if (!in.names.empty()) names_ = unite_texts(names_, texts_of(in.names));
  if (!in.binders.empty()) binders_ = unite_texts(binders_, texts_of(in.binders));
  in_.reset();
  names_bloom_ = bloom_of(names_.get());
  binders_bloom_ = bloom_of(binders_.get());
}

bool TermNames::has_gen(Sym s) const {
  if ((gens_bloom_ & s.bloom()) != s.bloom()) return false;
  return gens_hold(gens_.get(), gen_numbers.find(s));
}

bool TermNames::inert() const { return !gens_ && !binders_; }

bool TermNames::unbound_everywhere() const {
  auto bound = [](Sym s) { return s.term_binders() != 0; };
  if (any_gen(gens_.get(), bound)) return false;
  return !names_ || std::none_of(names_->items.begin(), names_->items.end(), bound);
}

Sym gen_text(std::uint32_t n) { return GenNumbers::text(n); }

bool TermNames::binds_a_solution_name() const {
  return binders_ && std::any_of(binders_->items.begin(), binders_->items.end(),
                                 [](Sym s) { return s.in_solutions() != 0; });
}

bool TermNames::has_free_name(Sym s) const { return texts_hold(names_.get(), s); }

// The shorter list is looked up in the longer: a solution has few free names, and an entry
// asked about it may bind hundreds. A text that no live lambda or Pi type binds is bound by no
// term alive, whatever a cover of its names says, so it is passed over without a search.
bool TermNames::binds_a_name_of(const TermNames& of) const {
  if (!binders_) return false;
  if (binds_one_of(of.names_.get(), of.names_bloom_)) return true;
  // A text in both would bring its bits to both masks.
  if ((binders_bloom_ & of.gens_bloom_) == 0) return false;
  return binds_a_gen_of(of.gens_.get());
}

bool TermNames::binds_one_of(const Texts* texts, std::uint64_t bloom) const {
  if (!texts || (binders_bloom_ & bloom) == 0) return false;
  const std::span<const Sym> b = binders_->items;
  const bool texts_fewer = texts->items.size() <= b.size();
  const std::span<const Sym> few = texts_fewer ? texts->items : b;
  const std::span<const Sym> many = texts_fewer ? b : texts->items;
  const std::uint64_t many_bloom = texts_fewer ? binders_bloom_ : bloom;
  for (Sym s : few)
    if (s.term_binders() != 0 && (many_bloom & s.bloom()) == s.bloom() &&
        std::binary_search(many.begin(), many.end(), s))
      return true;
  return false;
}

// A Gen's text bound by a binder takes a binder of a Name with a metavariable's text, which
// hardly any input has. The smaller side is gone through: the Gens, each asked first whether
// any binder alive has its text, or the binders that some binder alive has, each looked up
// among the Gens.
bool TermNames::binds_a_gen_of(const Gens* gens) const {
  if (!gens) return false;
  if (gens->count <= binders_->items.size())
    return any_gen(gens, [&](Sym s) {
      return s.term_binders() != 0 && (binders_bloom_ & s.bloom()) == s.bloom() &&
             texts_hold(binders_.get(), s);
    });
  return std::any_of(binders_->items.begin(), binders_->items.end(), [&](Sym s) {
    return s.term_binders() != 0 && gens_hold(gens, gen_numbers.find(s));
  });
}

TermNames TermNames::after_substitution(const TermNames& target, const TermNames& solution,
                                        const std::vector<std::uint64_t>& drawn) {
  TermNames out;
  // A cover lists names that may have left the result: it answers no question that needs the
  // exact free names.
  out.exact_ = false;
  out.gens_ = unite_gens(target.gens_, solution.gens_);
  out.names_ = unite_texts(target.names_, solution.names_);
  out.binders_ = unite_texts(target.binders_, solution.binders_);
  out.gens_bloom_ = target.gens_bloom_ | solution.gens_bloom_;
  out.names_bloom_ = target.names_bloom_ | solution.names_bloom_;
  out.binders_bloom_ = target.binders_bloom_ | solution.binders_bloom_;
  // The names drawn meanwhile may bind anywhere in the result (renamed or new binders).
  if (!drawn.empty()) {
    std::vector<Sym> fresh;
    fresh.reserve(drawn.size());
    for (std::uint64_t n : drawn) fresh.push_back(Sym::intern("z_" + std::to_string(n)));
    Rc<Texts> t = texts_of(fresh);
    out.binders_bloom_ |= bloom_of(t.get());
    out.binders_ = unite_texts(out.binders_, t);
  }
  return out;
}

void TermNames::BareRun::extend(const Id& binder, const Tp& domain) {
  if (broken_) return;
  const Id& h = domain.head();
  if (binder.is_placeholder() || h.is_gen() || h.sym().scope() != 0) {
    broken_ = true;
    return;
  }
  const Sym x = binder.sym();
  if (binders_ && !(binders_->own.back() < x)) {
    broken_ = true;
    return;
  }
  // A full list is copied with room for as many again; the chains made keep the old one.
  if (!binders_ || binders_->own.size() == binders_->own.capacity()) {
    auto* t = new Texts();
    t->own.reserve(binders_ ? 2 * binders_->own.size() : 64);
    if (binders_) t->own.assign(binders_->own.begin(), binders_->own.end());
    binders_ = Rc<Texts>(t);
  }
  binders_->own.push_back(x);
  binders_bloom_ |= x.bloom();
  const Sym n = h.sym();
  auto at = std::lower_bound(names_.begin(), names_.end(), n);
  if (at == names_.end() || *at != n) {
    names_.insert(at, n);
    names_with_body_ = Rc<Texts>();
  }
}

std::optional<TermNames> TermNames::BareRun::names(const Tp& b) {
  const Id& h = b.head();
  if (broken_ || !binders_ || h.is_gen() || h.sym().scope() != 0) return std::nullopt;
  if (!names_with_body_ || body_head_ != h.sym()) {
    std::vector<Sym> v = names_;
    v.push_back(h.sym());
    names_with_body_ = texts_of(v);
    body_head_ = h.sym();
  }
  TermNames out;
  auto* t = new Texts();
  t->items = std::span<const Sym>(binders_->own.data(), binders_->own.size());
  t->longer = binders_;
  out.binders_ = Rc<Texts>(t);
  out.names_ = names_with_body_;
  out.binders_bloom_ = binders_bloom_;
  out.names_bloom_ = bloom_of(out.names_.get());
  return out;
}

TermNames TermNames::sealed_copy() const {
  assert(!in_);
  TermNames out;
  out.gens_ = gens_;
  out.names_ = names_;
  out.binders_ = binders_;
  out.gens_bloom_ = gens_bloom_;
  out.names_bloom_ = names_bloom_;
  out.binders_bloom_ = binders_bloom_;
  out.exact_ = exact_;
  return out;
}

KeepsNames::KeepsNames(const TermNames& solution, Sym u) : solution_(solution), u_(u) {}

bool KeepsNames::operator()(const TermNames& target) {
  if (debug_hsub) return false;
  // A text gets its number when a set holding it is sealed: one without a number is in none.
  if ((target.gens_bloom_ & u_.bloom()) == u_.bloom() &&
      gens_hold(target.gens_.get(), gen_numbers.find(u_)))
    return false;
  if (!target.binders_) return true;
  list_bound();
  for (Sym s : bound_)
    if (s.term_binders() != 0 && (target.binders_bloom_ & s.bloom()) == s.bloom() &&
        texts_hold(target.binders_.get(), s))
      return false;
  return true;
}

// A text gains live binders only with a birth, so the list stays a cover of the solution's
// bound texts until the next one; each is asked again where it is used.
void KeepsNames::list_bound() {
  if (births_ == Sym::births()) return;
  births_ = Sym::births();
  bound_.clear();
  auto bound = [&](Sym s) {
    if (s.term_binders() != 0) bound_.push_back(s);
    return false;
  };
  if (solution_.names_)
    for (Sym s : solution_.names_->items) bound(s);
  any_gen(solution_.gens_.get(), bound);
}

bool KeepsNames::captures_none() {
  if (debug_hsub) return false;
  list_bound();
  for (Sym s : bound_)
    if (s.term_binders() != 0) return false;
  return true;
}

bool substitution_keeps_names(const TermNames& target, Sym u, const TermNames& solution) {
  return !debug_hsub && !target.has_gen(u) && !target.binds_a_name_of(solution);
}

// ----- Eta-expansion, eta-contraction, occurrences, renaming -----

Tm eta_expand(const Tm& m, const WeakTp& w) {
  stack_guard();
  std::vector<LamLink> links;
  const Tm* cur = &m;
  const WeakTp* ww = &w;
  while (cur->is_lam() && ww->is_arrow()) {
    links.push_back({*cur, cur->binder(), false});
    cur = &cur->body();
    ww = &ww->cod();
  }
  if (cur->is_lam() || !ww->is_arrow()) return rebuild_lams(links, *cur);
  // A head-spine at an arrow chain: one binder per arrow, and the spine built once.
  std::vector<Tm> args(cur->spine().begin(), cur->spine().end());
  for (; ww->is_arrow(); ww = &ww->cod()) {
    Id z = fresh_var();
    links.push_back({Tm(), z, true});
    args.push_back(eta_expand(mk_var(z), ww->dom()));
  }
  return rebuild_lams(links, mk_head_spine(cur->head(), Spine(std::move(args))));
}

Tm hered_eta_contract(const Tm& m) {
  stack_guard();
  // Every binder of the chain is checked before any contraction, since the recursion
  // contracts the innermost lambda first.
  std::vector<const Id*> binders;
  const Tm* cur = &m;
  for (; cur->is_lam(); cur = &cur->body()) {
    if (cur->binder().is_placeholder()) fail("unexpected placeholder");
    binders.push_back(&cur->binder());
  }
  Tm r = *cur;
  for (auto it = binders.rbegin(); it != binders.rend(); ++it) r = removes_spine_tail(**it, r);
  return r;
}

Tm removes_spine_tail(const Id& x, const Tm& m) {
  stack_guard();
  // A lambda has no spine to shorten; it cannot be contracted this way either.
  if (m.is_lam() || m.spine().empty()) fail(kNoContract);
  Tm c = hered_eta_contract(m.spine().back());
  if (!c.spine().empty() || c.head() != x) fail(kNoContract);
  return mk_head_spine(m.head(), m.spine().take(m.spine().size() - 1));
}

bool occurs_in_tm(const Id& x, const Tm& m) {
  stack_guard();
  if (x.is_placeholder()) return false;
  const Tm* cur = &m;
  for (; cur->is_lam(); cur = &cur->body()) {
    if (!may_hold(*cur, x)) return false;
    if (cur->binder() == x) return false;
  }
  return cur->head() == x || occurs_in_spine(x, cur->spine());
}

bool occurs_in_spine(const Id& x, const Spine& sp) {
  stack_guard();
  if (!may_hold(sp, x)) return false;
  for (const Tm& m : sp)
    if (may_hold(m, x) && occurs_in_tm(x, m)) return true;
  return false;
}

bool occurs_in_tp(const Id& x, const Tp& t) {
  stack_guard();
  if (x.is_placeholder()) return false;
  const Tp* cur = &t;
  for (; cur->is_pi(); cur = &cur->pi_body()) {
    if (!may_hold(*cur, x)) return false;
    if (occurs_in_tp(x, cur->domain())) return true;
    if (cur->binder() == x) return false;
  }
  return cur->is_family_app() && (cur->head() == x || occurs_in_spine(x, cur->spine()));
}

Tm rename_in_tm(const Id& new_id, const Id& old_id, const Tm& m) {
  stack_guard();
  if (!rename_checks(new_id, old_id)) return m;
  // Nothing to rename, and no binder that new_id would be captured by.
  if (!may_hold(m, old_id) && new_id.sym().term_binders() == 0) return m;
  return map_lam_chain(
      m, old_id, [&](const Id& y) { return y == new_id; },
      [&](const Tm& hs) {
        Id h = hs.head() == old_id ? new_id : hs.head();
        Spine sp =
            map_spine(hs.spine(), [&](const Tm& a) { return rename_in_tm(new_id, old_id, a); });
        return rebuild_head_spine(hs, h, sp);
      },
      [](const Tm&) {}, NoLine{});
}

Tp rename_in_tp(const Id& new_id, const Id& old_id, const Tp& t) {
  stack_guard();
  if (!rename_checks(new_id, old_id)) return t;
  if (!may_hold(t, old_id) && new_id.sym().term_binders() == 0) return t;
  return map_pi_chain(
      t, old_id, [&](const Id& y) { return y == new_id; },
      [&](const Tp& leaf) {
        if (!leaf.is_family_app()) return leaf;
        Id h = leaf.head() == old_id ? new_id : leaf.head();
        Spine sp =
            map_spine(leaf.spine(), [&](const Tm& a) { return rename_in_tm(new_id, old_id, a); });
        return rebuild_family_app(leaf, h, sp);
      },
      [&](const Tp& dom) { return rename_in_tp(new_id, old_id, dom); }, [](const Tp&) {}, NoLine{});
}

// ----- Hereditary substitution -----

Tm h_sub_feed_spine(const Spine& sp0, const Tm& m0, const WeakTp& w0) {
  stack_guard();
  Spine sp = sp0;
  Tm m = m0;
  WeakTp w = w0;
  for (;;) {
    if constexpr (debug_hsub)
      put_line("h_sub feeding " + ds_spine(sp) + " into " + ds_tm(m) + " at index " + ds_weaktp(w));
    if (sp.empty()) return m;
    if (!w.is_arrow())
      fail("h_sub 80 : type mismatch, cannot sub (feed) " + ds_spine(sp) + " into " + ds_tm(m) +
           " at index " + ds_weaktp(w));
    if (m.is_lam()) {
      Tm next = h_sub_in_tm(sp[0], w.dom(), m.binder(), m.body());
      WeakTp cod = w.cod();
      m = std::move(next);
      w = std::move(cod);
      sp = sp.drop_front(1);
    } else {
      // The next pass substitutes the argument for the new variable, which appends it.
      m = eta_expand(m, base_arrow());
    }
  }
}

Tm h_sub_in_tm(const Tm& n, const WeakTp& a, const Id& x, const Tm& m) {
  stack_guard();
  SubstitutionScope scope;
  if (x.is_placeholder()) {
    if constexpr (debug_hsub) put_line("h_sub " + what_tm(n, a, x, m));
    return m;
  }
  if (substitution_keeps(m, n, x)) return m;
  SubstMemo::Impl* memo = memo_for(true, n.node(), a.node(), x, m.shared());
  if (memo)
    if (const Tm* r = memo_find(memo->tms, m)) return *r;
  const std::uint64_t draws = uid_draws;
  Tm r = map_lam_chain(
      m, x, [&](const Id& y) { return captures(y, n); },
      [&](const Tm& hs) {
        Spine sp = map_spine(hs.spine(), [&](const Tm& arg) { return h_sub_in_tm(n, a, x, arg); });
        if (hs.head() == x) return h_sub_feed_spine(sp, n, a);
        return rebuild_head_spine(hs, hs.head(), sp);
      },
      [&](const Tm& cur) {
        if constexpr (debug_hsub) put_line("h_sub " + what_tm(n, a, x, cur));
      },
      [&](const Tm& received) { return line_tm(n, a, x, received); });
  if (memo && draws == uid_draws) memo->tms.add(m, r);
  return r;
}

Tp h_sub_in_tp(const Tm& n, const WeakTp& a, const Id& x, const Tp& t) {
  stack_guard();
  SubstitutionScope scope;
  if (x.is_placeholder()) {
    if constexpr (debug_hsub) put_line("h_sub " + what_tp(n, a, x, t));
    return t;
  }
  if (substitution_keeps(t, n, x)) return t;
  SubstMemo::Impl* memo = memo_for(true, n.node(), a.node(), x, t.shared());
  if (memo)
    if (const Tp* r = memo_find(memo->tps, t)) return *r;
  const std::uint64_t draws = uid_draws;
  Tp r = map_pi_chain(
      t, x, [&](const Id& y) { return captures(y, n); },
      [&](const Tp& leaf) {
        if (!leaf.is_family_app()) return leaf;
        if (leaf.head() == x) fail("cannot substititute for type name");
        Spine sp =
            map_spine(leaf.spine(), [&](const Tm& arg) { return h_sub_in_tm(n, a, x, arg); });
        return rebuild_family_app(leaf, leaf.head(), sp);
      },
      [&](const Tp& dom) { return h_sub_in_tp(n, a, x, dom); },
      [&](const Tp& cur) {
        if constexpr (debug_hsub) put_line("h_sub " + what_tp(n, a, x, cur));
      },
      [&](const Tp& received) { return line_tp(n, a, x, received); });
  if (memo && draws == uid_draws) memo->tps.add(t, r);
  return r;
}

Tp h_sub_tp_in_tp(const Tp& s, const Id& x, const Tp& t) {
  stack_guard();
  if (x.is_placeholder()) return t;
  if (x.is_name())
    with_context(
        [&] { return line_tp_in_tp(s, x, t); },
        [] {
          fail("cannot substitute regular var for types, only metavars can range over types");
        });
  SubstMemo::Impl* memo = memo_for(false, s.node(), nullptr, x, t.shared());
  if (memo)
    if (const Tp* r = memo_find(memo->tps, t)) return *r;
  const std::uint64_t draws = uid_draws;
  Tp r = map_pi_chain(
      t, x, [&](const Id& y) { return captures(y, s); },
      [&](const Tp& leaf) {
        if (!leaf.is_family_app()) return leaf;
        if (leaf.head() == x) return h_sub_feed_spine_tp(leaf.spine(), s);
        if (occurs_in_spine(x, leaf.spine())) fail("hs165: type metavar occurs in temrs");
        return leaf;
      },
      [&](const Tp& dom) { return h_sub_tp_in_tp(s, x, dom); }, [](const Tp&) {},
      [&](const Tp& received) { return line_tp_in_tp(s, x, received); });
  if (memo && draws == uid_draws) memo->tps.add(t, r);
  return r;
}

// Whether weak types can be taken of t and of everything to_weak looks at in it.
bool weak_ok(const Tp& t) {
  stack_guard();
  const Tp* p = &t;
  for (; p->is_pi(); p = &p->pi_body())
    if (!weak_ok(p->domain())) return false;
  return !p->is_family_app() || !p->head().is_placeholder();
}

bool bound_used_bare(const Tm* m0, const Tp* t0, const std::vector<Id>& bound) {
  // The Names of bound are asked of their texts' scope counts, which no other walk uses
  // meanwhile: each counts one more for the length of the walk. A count that some walk left
  // above 0 can only send the answer to false, which asks for the slower way.
  struct Marks {
    const std::vector<Id>& ids;
    explicit Marks(const std::vector<Id>& b) : ids(b) {
      for (const Id& x : ids)
        if (x.is_name()) ++x.sym().scope();
    }
    ~Marks() {
      for (const Id& x : ids)
        if (x.is_name()) --x.sym().scope();
    }
  } marks(bound);
  auto in = [&](const Id& x) {
    if (x.is_name()) return x.sym().scope() > 0;
    return std::find(bound.begin(), bound.end(), x) != bound.end();
  };
  Borrowed<const Tm*> tms;
  Borrowed<const Tp*> tps;
  if (m0) tms->push_back(m0);
  if (t0) tps->push_back(t0);
  while (!tms->empty() || !tps->empty()) {
    if (!tps->empty()) {
      const Tp& t = *tps->back();
      tps->pop_back();
      if (t.is_pi()) {
        tps->push_back(&t.domain());
        tps->push_back(&t.pi_body());
      } else if (t.is_family_app()) {
        if (in(t.head())) return false;
        for (const Tm& a : t.spine()) tms->push_back(&a);
      }
      continue;
    }
    const Tm& m = *tms->back();
    tms->pop_back();
    if (m.is_lam()) {
      tms->push_back(&m.body());
      continue;
    }
    if (!m.spine().empty() && in(m.head())) return false;
    for (const Tm& a : m.spine()) tms->push_back(&a);
  }
  return true;
}

namespace {

// The type after the leading binders of s that sp feeds, when feeding it the names of those
// binders gives that type back unchanged: each argument is the bare name of its binder (or
// the binder is the placeholder, which takes anything), and s uses its own binders bare
// (uses_own_binders_bare). Each step then
// substitutes a name for itself, which stops at a binder of that name, renames nothing (no
// other binder can capture the name) and expands nothing: the same type, with no name drawn
// and no failure. Null otherwise, and the arguments are fed one by one.
const Tp* fed_own_binders(const Spine& sp, const Tp& s) {
  if (sp.empty()) return &s;
  bool named = false;
  const Tp* cur = known_fed_own(sp, s, named);
  if (!cur) {
    cur = &s;
    for (const Tm& arg : sp) {
      prefetch_ahead(&arg, sp.end());
      if (!cur->is_pi()) return nullptr;
      const Id& b = cur->binder();
      if (!b.is_placeholder() &&
          (!b.is_name() || !arg.is_head_spine() || !arg.spine().empty() || arg.head() != b))
        return nullptr;
      named |= !b.is_placeholder();
      cur = &cur->pi_body();
    }
    keep_fed_own(sp, s, cur, named);
  }
  return uses_own_binders_bare(s) ? cur : nullptr;
}

}  // namespace

// Below this length the walk costs less than the entry.
constexpr std::size_t kFedKept = 16;

const Tp* known_fed_own(const Spine& sp, const Tp& s, bool& named) {
  if (!s.node()->fed_known || !run_state.fed_own) return nullptr;
  const auto it = run_state.fed_own->find(s.node());
  if (it == run_state.fed_own->end() || !it->second.sp.same_node(sp)) return nullptr;
  named = it->second.named;
  return it->second.body;
}

void keep_fed_own(const Spine& sp, const Tp& s, const Tp* body, bool named) {
  if (sp.size() < kFedKept || !s.is_pi()) return;
  if (!run_state.fed_own) run_state.fed_own = std::make_unique<detail::FedOwnMemo>();
  (*run_state.fed_own)[s.node()] = {sp, body, named};
  s.node()->fed_known = true;
}

void forget_fed_own(const TpNode* n) {
  if (run_state.fed_own) run_state.fed_own->erase(n);
}

bool uses_own_binders_bare(const Tp& s) {
  // A true answer depends on the structure alone and is kept on the node: a solution's type is
  // asked again by every instantiation that meets it. A false one may come of a scope count
  // that another walk left raised, and is worked out again.
  if (s.node()->own_binders_bare) return true;
  // Most are Pi chains over families without arguments, down to one more such family (the
  // solutions over the variables in scope): a family whose head no live binder has cannot
  // have one of s's binders as its head, and none applies anything. No marks are needed.
  const Tp* q = &s;
  while (q->is_pi() && unbound_bare_family(q->domain())) q = &q->pi_body();
  if (!q->is_pi() && unbound_bare_family(*q)) {
    s.node()->own_binders_bare = true;
    return true;
  }
  Borrowed<Id> borrowed;
  std::vector<Id>& names = *borrowed;
  for (const Tp* p = &s; p->is_pi(); p = &p->pi_body()) {
    // A family of a name without arguments has a weak form: most domains are one.
    const Tp& d = p->domain();
    const bool bare = d.is_family_app() && d.spine().empty() && !d.head().is_placeholder();
    if (!bare && !weak_ok(d)) return false;
    if (!p->binder().is_placeholder()) names.push_back(p->binder());
  }
  const bool bare = names.empty() || bound_used_bare(nullptr, &s, names);
  if (bare) s.node()->own_binders_bare = true;
  return bare;
}

bool uses_own_binders_bare(const Tm& m) {
  Borrowed<Id> borrowed;
  std::vector<Id>& names = *borrowed;
  for (const Tm* p = &m; p->is_lam(); p = &p->body())
    if (!p->binder().is_placeholder()) names.push_back(p->binder());
  return names.empty() || bound_used_bare(&m, nullptr, names);
}

Tp h_sub_feed_spine_tp(const Spine& sp, const Tp& s) {
  stack_guard();
  if (const Tp* body = fed_own_binders(sp, s)) return *body;
  // Each argument fed is one level of the recursion: level i received the arguments from i on
  // and the type left by the levels before it.
  std::vector<Tp> fed;
  Tp cur = s;
  std::size_t i = 0;
  auto feed = [&] {
    for (; i < sp.size(); ++i) {
      if (!cur.is_pi()) fail("hs180 : during metavar instantiation, spine length disagrees");
      WeakTp a = to_weak(cur.domain());
      Tp next = h_sub_in_tp(sp[i], a, cur.binder(), cur.pi_body());
      fed.push_back(std::move(cur));
      cur = std::move(next);
    }
    return std::move(cur);
  };
  return with_context([&] { return feed_lines(sp, i, cur, fed); }, feed);
}

}  // namespace sigcheck
