#include "type_reconstruct.h"

#include <algorithm>
#include <deque>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "failure.h"
#include "flags.h"
#include "hereditary_substitution.h"
#include "open_table.h"
#include "run.h"
#include "stack.h"
#include "uid.h"
#include "unification.h"
#include "validity.h"

namespace sigcheck {
namespace {

// Runs body(), the judgement or walk that what() words ("checking that ..."). A failure that
// leaves it gets the line "\n when " + what() + the context line of ctx, built only then and
// with the context printed first: printing it moves the baseline that later lines diff against.
template <class What, class Body>
decltype(auto) with_judgement_line(const Ctx& ctx, What&& what, Body&& body) {
  return with_context(
      [&] {
        std::string c = ds_ctx_line(ctx);
        return "\n when " + what() + c;
      },
      body);
}

bool is_sort(const Tp& t) { return t.is_type() || t.is_cotype(); }

// Whether a rebuilt spine and the one it was rebuilt from are both empty: the value rebuilt
// around them is then the old one, which is kept rather than copied.
bool bare_spines(const Spine& rebuilt, const Spine& old) { return rebuilt.empty() && old.empty(); }

// ----- Feeding a spine -----

// tr_feed_spine with the rebuilt arguments appended to `out`, so a long spine is rebuilt in
// linear time. The implicit placeholders of a constant are added one level at a time; `full`
// is the spine with all of them in front, built once at the first such level, and every level
// takes its spine as a suffix of it.
std::pair<Ctx, Tp> feed(const Spine& sp, const Tp& a, LookupKind kind, int count, const Spine* full,
                        std::vector<Tm>& out, const Ctx& ctx, const SigPair& sig);

// One level of feed, at the head's type a1 with the context's solutions substituted.
std::pair<Ctx, Tp> feed_cases(const Spine& sp, const Tp& a1, LookupKind kind, int count,
                              const Spine* full, std::vector<Tm>& out, const Ctx& ctx,
                              const SigPair& sig) {
  if (kind == LookupKind::IdConstant && count != 0) {
    Spine built;
    if (!full) {
      std::vector<Tm> items(static_cast<std::size_t>(count), mk_var(Id::placeholder()));
      items.insert(items.end(), sp.begin(), sp.end());
      built = Spine(std::move(items));
      full = &built;
    }
    return feed(full->drop_front(static_cast<std::size_t>(count - 1)), a1, kind, count - 1, full,
                out, ctx, sig);
  }
  if (sp.empty()) return {ctx, a1};
  const Tm& m = sp[0];
  Spine rest = sp.drop_front(1);
  if (a1.is_pi()) {
    auto [ctx1, m1, t] = tr_check_type(m, a1.domain(), ctx, sig);
    // The argument as checked, at the weak type of the type that the check returned.
    Tp c1 = h_sub_in_tp(m1, to_weak(t), a1.binder(), a1.pi_body());
    out.push_back(m1);
    return feed(rest, c1, kind, count, nullptr, out, ctx1, sig);
  }
  if (a1.is_family_app() && a1.head().is_gen()) {
    // The head's type is an unsolved type metavariable X(sp2): solve it as a Pi type
    // from u1(sp2) to u2(sp2, z), closed over the pattern variables of sp2.
    Id z = Id::name(nextz());
    auto [ctx1, u1] = new_metavar_tp(ctx);
    auto [ctx2, u2] = new_metavar_tp(ctx1);
    const Spine& sp2 = a1.spine();
    Tp d = mk_family_app(Id::gen(u1), sp2);
    Tp c = mk_family_app(Id::gen(u2), sp2.append(mk_var(z)));
    std::vector<Id> pv = check_spine_is_pattern(ctx2, sp2, sig);
    Tp s = abstract_over_tp(ctx2, pv, mk_pi(z, d, c), sig);
    Ctx ctx3 = resolve_metavar(ctx2, a1.head().text(), UvarRes::resolved_tp(s));
    auto [ctx4, m1, t] = tr_check_type(m, d, ctx3, sig);
    WeakTp w = to_weak(t);
    Tm m2 = eta_expand(m1, w);
    Tp c1 = h_sub_in_tp(m2, w, z, c);
    out.push_back(m2);
    return feed(rest, c1, kind, count, nullptr, out, ctx4, sig);
  }
  fail(
      "expecting pi type 63: The number of arguments (=spine) may be more than the number "
      "of Pi's in the type of head (=into) of the term ");
}

std::pair<Ctx, Tp> feed(const Spine& sp, const Tp& a, LookupKind kind, int count, const Spine* full,
                        std::vector<Tm>& out, const Ctx& ctx, const SigPair& sig) {
  stack_guard();
  if constexpr (debug_tr) {
    put_line("tr_feed_spine on " + ds_spine(sp) + " into " + ds_tp(a) + " in ctx " +
             ds_ctx_line(ctx));
  }
  // Instantiating lies outside this level's context line: the line prints its result.
  Tp a1 = instantiate_metavar_tp(ctx, a);
  return with_judgement_line(
      ctx, [&] { return "feeding spine " + ds_spine(sp) + " into  " + ds_tp(a1); },
      [&] { return feed_cases(sp, a1, kind, count, full, out, ctx, sig); });
}

// ----- Implicit-parameter abstraction -----
//
// The list of implicit parameters only ever grows, so the walk appends to one accumulator
// instead of threading copies of it. Whether a head is listed already is asked of the list as
// it was when the head was reached, before its type was walked.

std::pair<Ctx, Tp> abs_tp(const Ctx& ctx, const Tp& a, Implicits& imps, const SigPair& sig);
std::pair<Ctx, Tm> abs_tm(const Ctx& ctx, const Tm& m, const Tp& a, Implicits& imps,
                          const SigPair& sig);
Ctx abs_spine(const Ctx& ctx, const Spine& sp, const Tp& t, Implicits& imps, std::vector<Tm>& out,
              const SigPair& sig);

// The walk of a declared type abstracts the type of every head it meets, and those types
// mention further heads whose types it abstracts in turn: a type that many others mention is
// walked again at every mention, which grows exponentially with the depth of such mentions. So
// within one check_kind_or_type, the abstraction of a shared type in a given context is kept:
// its result and what it did to the list of implicit parameters, as a log of the heads it met.
// A walk is kept only if it succeeded and drew no fresh name; then walking it again would give
// the same result and the same decisions, taken against the list as it is now. Bindings made
// for the binders of such types are made once per (context, binder, domain), so that the
// contexts inside a repeated walk are the same cells and the walks inside it are found too.
struct AbsMemo {
  struct Walked;
  // A head met: its walk begins (`end` false), or it is decided (`end` true: whether it is an
  // implicit free variable or a metavariable, its name and abstracted type); or a kept walk
  // that was taken again (`again`).
  struct Event {
    bool end;
    bool candidate;
    Id name;
    Tp type;
    const Walked* again = nullptr;
  };
  // A node, a context and a binder's hash (0 for none).
  struct Key {
    const void* node;
    CtxIdentity ctx;
    std::uintptr_t c;
    bool operator==(const Key& o) const { return node == o.node && ctx == o.ctx && c == o.c; }
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      std::size_t h = std::hash<const void*>()(k.node);
      h = h * 0x9E3779B97F4A7C15ull ^ std::hash<const void*>()(k.ctx.cells);
      h = h * 0x9E3779B97F4A7C15ull ^ std::hash<const void*>()(k.ctx.solutions);
      return h * 0x9E3779B97F4A7C15ull ^ k.c;
    }
  };
  struct Walked {
    Tp in;  // the handles keep the keys' nodes alive
    Ctx ctx, ctx_out;
    Tp out;
    std::vector<Event> events;
    std::vector<Id> candidates;  // every candidate head the walk decided, nested ones included
  };
  // The kept walks, found by key through `index`. A deque keeps each where it was made: the
  // events of walks around it point at it.
  // A slot holds the key's hash and the walk, whose own type and context are the rest of its
  // key (a walk's binder hash is 0): small slots, so that the table stays in the cache.
  struct Slot {
    std::uint64_t h = 0;
    const Walked* walk = nullptr;
    bool free() const { return walk == nullptr; }
    std::uint64_t hash() const { return h; }
  };
  std::deque<Walked> walked;
  OpenTable<Slot> index;
  static std::uint64_t mixed(const Key& k) {
    std::uint64_t h = KeyHash()(k);
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    return h ^ (h >> 33);
  }
  static bool is_key(const Slot& s, std::uint64_t h, const Key& k) {
    return s.h == h && s.walk->in.node() == k.node && s.walk->ctx.identity() == k.ctx;
  }
  const Walked* find(const Key& k) const {
    const std::uint64_t h = mixed(k);
    const Slot* s = index.find(h, [&](const Slot& s) { return is_key(s, h, k); });
    return s ? s->walk : nullptr;
  }
  const Walked& keep(const Key& k, Walked&& w) {
    const std::uint64_t h = mixed(k);
    auto [slot, found] = index.insert(h, [&](const Slot& s) { return is_key(s, h, k); });
    if (found) return *slot.walk;
    walked.push_back(std::move(w));
    slot = Slot{h, &walked.back()};
    return walked.back();
  }
  std::unordered_map<Key, std::pair<Tp, Ctx>, KeyHash> bindings;  // domain, context with it
  std::vector<Event> log;                                         // the heads met so far, in order
  std::vector<Id> listed;  // the names in the list of implicit parameters, sorted
  // Walks of types so far: a small type is not worth the bookkeeping, so the memo starts only
  // past a number of them (a walk taken again is then found from its second time on).
  std::size_t walks = 0;
};

constexpr std::size_t kQuietWalks = 256;

constexpr RunPointer<AbsMemo, &RunState::abs_memo> abs_memo_owner{};

// The memo, once it has started; null before.
AbsMemo* memo_on() {
  AbsMemo* m = abs_memo_owner;
  return m && m->walks > kQuietWalks ? m : nullptr;
}

void note_listed(const Id& x) {
  AbsMemo* abs_memo = memo_on();
  auto it = std::lower_bound(abs_memo->listed.begin(), abs_memo->listed.end(), x, id_less);
  if (it == abs_memo->listed.end() || *it != x) abs_memo->listed.insert(it, x);
}

// The effect of a kept walk on the list: each head decided as the walk decided it. A head
// listed before the walk began stays listed and adds nothing, so a walk whose candidates are
// all listed already leaves the list as it is.
void replay(const AbsMemo::Walked& w, Implicits& imps);

Id name_of_head(const Id& h) {
  if (h.is_placeholder()) fail("abstraction met a placeholder head");
  return Id::name(h.sym());
}

bool listed(const Implicits& imps, std::size_t upto, const Id& x) {
  for (std::size_t i = 0; i < upto; ++i)
    if (imps[i].first == x) return true;
  return false;
}

// The steps shared by a family head and a term head h (h1 its Name form) of type t: abstract
// the head's type, list the head if it is an implicit parameter, then abstract its arguments.
// `found` is h1 as looked up in ctx: where the head's type comes back without a change to the
// context, the second lookup would give the same answer.
std::pair<Ctx, Spine> abs_head(const Ctx& ctx, const Id& h, const Id& h1, const Lookup& found,
                               const Spine& sp, Implicits& imps, const SigPair& sig) {
  const Tp& t = found.type;
  std::size_t before = imps.size();
  AbsMemo* abs_memo = memo_on();
  const std::size_t start = abs_memo ? abs_memo->log.size() : 0;
  if (abs_memo) abs_memo->log.push_back({false, false, Id(), Tp()});
  auto [ctx1, t1] = abs_tp(ctx, t, imps, sig);
  // Lookups go by text, which h and h1 share.
  LookupKind k = ctx1.identity() == ctx.identity() ? found.kind : lookup_id(ctx1, h, sig).kind;
  const bool candidate = k == LookupKind::IdFree || k == LookupKind::IdUvar;
  if (candidate && !listed(imps, before, h1)) {
    imps.emplace_back(h1, t1);
    if (abs_memo) note_listed(h1);
  }
  // A head that is no candidate, with nothing logged since its start, leaves no events: a
  // replay of the two would do nothing (keep_effects drops them too), and the heads of a large
  // term are mostly such.
  const bool start_alone = abs_memo && abs_memo->log.size() == start + 1;
  abs_memo = memo_on();
  if (!candidate && start_alone) {
    abs_memo->log.pop_back();
  } else if (abs_memo) {
    abs_memo->log.push_back({true, candidate, h1, t1});
  }
  std::vector<Tm> out;
  out.reserve(sp.size());
  Ctx ctx2 = abs_spine(ctx1, sp, t1, imps, out, sig);
  return {ctx2, Spine(std::move(out))};
}

void replay(const AbsMemo::Walked& w, Implicits& imps) {
  stack_guard();
  AbsMemo* abs_memo = memo_on();
  const auto& l = abs_memo->listed;
  bool all_listed = true;
  for (const Id& c : w.candidates)
    if (!std::binary_search(l.begin(), l.end(), c, id_less)) {
      all_listed = false;
      break;
    }
  if (all_listed) return;
  std::vector<std::size_t> before;
  for (const AbsMemo::Event& e : w.events) {
    if (e.again) {
      replay(*e.again, imps);
    } else if (!e.end) {
      before.push_back(imps.size());
    } else {
      const std::size_t b = before.back();
      before.pop_back();
      if (e.candidate && !listed(imps, b, e.name)) {
        imps.emplace_back(e.name, e.type);
        note_listed(e.name);
      }
    }
  }
}

// Drops the events that a replay passes over without effect: a kept walk without candidates
// (its replay returns at once) and a head that is no candidate together with the start of its
// walk (a start only notes the length of the list for its own end). The rest is replayed as
// before, since no dropped event touches the list or the listed names; a walk kept inside many
// others would otherwise be replayed, to no effect, once for every walk around it.
void keep_effects(std::vector<AbsMemo::Event>& events) {
  std::vector<std::size_t> starts;  // the open starts
  std::vector<bool> drop(events.size(), false);
  for (std::size_t i = 0; i < events.size(); ++i) {
    const AbsMemo::Event& e = events[i];
    if (e.again) {
      drop[i] = e.again->candidates.empty();
    } else if (!e.end) {
      starts.push_back(i);
    } else {
      if (starts.empty()) return;  // not a whole walk: kept as it is
      if (!e.candidate) drop[i] = drop[starts.back()] = true;
      starts.pop_back();
    }
  }
  if (!starts.empty()) return;
  std::size_t n = 0;
  for (std::size_t i = 0; i < events.size(); ++i)
    if (!drop[i]) events[n++] = std::move(events[i]);
  events.resize(n);
}

// with_new_name, the binding made once per (context, binder, domain) while a memo is kept.
template <class F>
std::pair<Ctx, Tp> abs_with_new_name(const Ctx& ctx, const Id& x, const Tp& d, F&& f) {
  AbsMemo* abs_memo = memo_on();
  if (!abs_memo || x.is_placeholder()) return with_new_name(ctx, x, d, f);
  const AbsMemo::Key key{
      d.node(), ctx.identity(),
      std::hash<std::string_view>()(x.text()) ^ static_cast<std::uintptr_t>(x.kind())};
  auto it = abs_memo->bindings.find(key);
  if (it == abs_memo->bindings.end() || !it->second.first.same_node(d) ||
      it->second.second.rest().identity() != ctx.identity() || it->second.second.front().id != x) {
    it = abs_memo->bindings
             .insert_or_assign(key, std::pair<Tp, Ctx>(d, ctx.push(CtxEntry::regular(x, d))))
             .first;
  }
  // A copy: a nested binding may take this slot over while f runs.
  const Ctx bound = it->second.second;
  std::pair<Ctx, Tp> r = f(bound);
  r.first = remove_first_name(r.first, x);
  return r;
}

std::pair<Ctx, Tp> abs_tp_walk(const Ctx& ctx, const Tp& a, Implicits& imps, const SigPair& sig);

std::pair<Ctx, Tp> abs_tp(const Ctx& ctx, const Tp& a, Implicits& imps, const SigPair& sig) {
  if (abs_memo_owner) ++abs_memo_owner->walks;
  AbsMemo* abs_memo = memo_on();
  if (!abs_memo || !a.shared() || a.is_type() || a.is_cotype())
    return abs_tp_walk(ctx, a, imps, sig);
  const AbsMemo::Key key{a.node(), ctx.identity(), 0};
  if (const AbsMemo::Walked* found = abs_memo->find(key)) {
    replay(*found, imps);
    // A kept walk without candidates replays to nothing: it needs no event.
    if (!found->candidates.empty()) abs_memo->log.push_back({false, false, Id(), Tp(), found});
    return {found->ctx_out, found->out};
  }
  const std::size_t start = abs_memo->log.size();
  const std::uint64_t draws = uid_draws;
  auto r = abs_tp_walk(ctx, a, imps, sig);
  if (draws == uid_draws) {
    AbsMemo::Walked w{a, ctx, r.first, r.second, {}, {}};
    w.events.assign(abs_memo->log.begin() + static_cast<std::ptrdiff_t>(start),
                    abs_memo->log.end());
    for (const AbsMemo::Event& e : w.events) {
      if (e.again)
        w.candidates.insert(w.candidates.end(), e.again->candidates.begin(),
                            e.again->candidates.end());
      else if (e.end && e.candidate)
        w.candidates.push_back(e.name);
    }
    std::sort(w.candidates.begin(), w.candidates.end(), id_less);
    w.candidates.erase(std::unique(w.candidates.begin(), w.candidates.end()), w.candidates.end());
    keep_effects(w.events);
    // Its events now stand as one in the log of any walk around it.
    abs_memo->log.resize(start);
    const AbsMemo::Walked& kept = abs_memo->keep(key, std::move(w));
    abs_memo->log.push_back({false, false, Id(), Tp(), &kept});
  }
  return r;
}

std::pair<Ctx, Tp> abs_tp_cases(const Ctx& ctx, const Tp& a, Implicits& imps, const SigPair& sig) {
  switch (a.kind()) {
    case TpKind::Type:
    case TpKind::CoType:
      return {ctx, a};
    case TpKind::Pi: {
      const std::pair<Ctx, Tp> dom = abs_tp(ctx, a.domain(), imps, sig);
      const Tp& d1 = dom.second;
      return abs_with_new_name(dom.first, a.binder(), d1, [&](const Ctx& c) -> std::pair<Ctx, Tp> {
        auto [c2, b1] = abs_tp(c, a.pi_body(), imps, sig);
        // A type that comes back as it was is kept, not copied: the types of metavariables
        // over every variable in scope are long.
        if (d1.same_node(a.domain()) && b1.same_node(a.pi_body())) return {c2, a};
        return {c2, mk_pi(a.binder(), d1, b1)};
      });
    }
    case TpKind::FamilyApp:
      break;
  }
  Id h1 = name_of_head(a.head());
  std::optional<Lookup> found = find_id(ctx, h1, sig);
  if (!found) fail("Unresolved Metavariable " + ds_id(a.head()));
  auto [ctx2, sp1] = abs_head(ctx, a.head(), h1, *found, a.spine(), imps, sig);
  if (h1 == a.head() && bare_spines(sp1, a.spine())) return {ctx2, a};
  return {ctx2, mk_family_app(h1, sp1)};
}

std::pair<Ctx, Tp> abs_tp_walk(const Ctx& ctx, const Tp& a, Implicits& imps, const SigPair& sig) {
  stack_guard();
  return with_judgement_line(
      ctx, [&] { return "abstracting tp " + ds_tp(a) + " "; },
      [&] { return abs_tp_cases(ctx, a, imps, sig); });
}

std::pair<Ctx, Tm> abs_tm_cases(const Ctx& ctx, const Tm& m, const Tp& a, Implicits& imps,
                                const SigPair& sig) {
  if (m.is_head_spine() && a.is_family_app()) {
    Id h1 = name_of_head(m.head());
    const Lookup found = lookup_id(ctx, h1, sig);
    auto [ctx2, sp1] = abs_head(ctx, m.head(), h1, found, m.spine(), imps, sig);
    if (h1 == m.head() && bare_spines(sp1, m.spine())) return {ctx2, m};
    return {ctx2, mk_head_spine(h1, sp1)};
  }
  if (m.is_lam() && a.is_pi()) {
    const auto common = unify_bnd_tm_tp({m.binder(), m.body()}, {a.binder(), a.pi_body()});
    const Id& z = std::get<0>(common);
    const Tm& b1 = std::get<1>(common);
    const Tp& c1 = std::get<2>(common);
    // The domain is bound as it stands: the walk of the enclosing type covers it.
    return with_new_name(ctx, z, a.domain(), [&](const Ctx& c) -> std::pair<Ctx, Tm> {
      auto [c2, b2] = abs_tm(c, b1, c1, imps, sig);
      return {c2, mk_lam(z, b2)};
    });
  }
  if (m.is_head_spine() && a.is_pi()) {
    // An argument that reconstruction checked against a type metavariable later solved
    // to a Pi type comes back unexpanded; expand it here rather than reject a valid
    // type. Only this otherwise failing path draws the extra names.
    return abs_tm(ctx, eta_expand(m, to_weak(a)), a, imps, sig);
  }
  fail("tr173: type mismatch");
}

std::pair<Ctx, Tm> abs_tm(const Ctx& ctx, const Tm& m, const Tp& a, Implicits& imps,
                          const SigPair& sig) {
  stack_guard();
  return with_judgement_line(
      ctx, [&] { return "abstracting term " + ds_tm(m) + " of type " + ds_tp(a) + " "; },
      [&] { return abs_tm_cases(ctx, m, a, imps, sig); });
}

Ctx abs_spine_cases(const Ctx& ctx, const Spine& sp, const Tp& t, Implicits& imps,
                    std::vector<Tm>& out, const SigPair& sig) {
  if (sp.empty() && !t.is_pi()) return ctx;
  if (!sp.empty() && t.is_pi()) {
    auto [ctx1, m1] = abs_tm(ctx, sp[0], t.domain(), imps, sig);
    // The abstracted argument, with names where metavariable heads were.
    Tp c1 = h_sub_in_tp(m1, to_weak(t.domain()), t.binder(), t.pi_body());
    out.push_back(m1);
    return abs_spine(ctx1, sp.drop_front(1), c1, imps, out, sig);
  }
  fail("tr163: abstract spine type mismatch when abstracting " + ds_spine(sp) + " of type " +
       ds_tp(t));
}

Ctx abs_spine(const Ctx& ctx, const Spine& sp, const Tp& t, Implicits& imps, std::vector<Tm>& out,
              const SigPair& sig) {
  stack_guard();
  return with_judgement_line(
      ctx, [&] { return "abstracting spine " + ds_spine(sp) + " of type " + ds_tp(t) + " "; },
      [&] { return abs_spine_cases(ctx, sp, t, imps, out, sig); });
}

// ----- The judgements' cases -----
// Each judgement below is a thin function that adds its line around these.

// The binders of a Pi chain leave the context together. A level checking the body of the
// level above hands its binder up instead of removing it, and the outermost level removes
// them all at once: nothing reads the context on the way out between two levels, and the
// removals at once leave what the removals in turn would, but link the entries above the
// bindings (the metavariables made under them) again once instead of once for each binder.
//
// Every case function of tr_kind and tr_type_cotype takes the offer first, so that only the
// body of a Pi type finds it, not the judgements that its domain or any other part calls.
std::vector<Id>* take_chain_offer() { return std::exchange(run_state.chain_removals, nullptr); }

// with_new_name for a Pi level, whose body is checked by check(c).
template <class Check>
std::pair<Ctx, Tp> with_chained_name(std::vector<Id>* offered, const Ctx& ctx, const Id& x,
                                     const Tp& a, Check&& check) {
  // Not a Borrowed list: every level of a long chain would keep one, with its capacity.
  std::vector<Id> own;
  std::vector<Id>& removals = offered ? *offered : own;
  std::pair<Ctx, Tp> r;
  {
    struct Offer {
      explicit Offer(std::vector<Id>& l) { run_state.chain_removals = &l; }
      ~Offer() { run_state.chain_removals = nullptr; }
    } offer(removals);
    r = check(x.is_placeholder() ? ctx : ctx.push(CtxEntry::regular(x, a)));
  }
  if (!x.is_placeholder()) removals.push_back(x);
  if (!offered) r.first = remove_first_names(r.first, removals);
  return r;
}

std::pair<Ctx, Tp> tr_kind_cases(const Tp& k, const Ctx& ctx, const SigPair& sig) {
  std::vector<Id>* offered = take_chain_offer();
  if (is_sort(k)) return {ctx, k};
  if (!k.is_pi()) fail("tr_kind: not a kind");
  const std::pair<Ctx, Tp> dom = tr_type_cotype(k.domain(), ctx, sig);
  const Tp& a1 = dom.second;
  return with_chained_name(offered, dom.first, k.binder(), a1, [&](const Ctx& c) {
    auto [c2, b1] = tr_kind(k.pi_body(), c, sig);
    return std::pair<Ctx, Tp>{c2, mk_pi(k.binder(), a1, b1)};
  });
}

std::pair<Ctx, Tp> tr_type_cotype_cases(const Tp& a, const Ctx& ctx, const SigPair& sig) {
  std::vector<Id>* offered = take_chain_offer();
  switch (a.kind()) {
    case TpKind::Type:
    case TpKind::CoType:
      fail(
          "tr_type_cotype fail: Type / CoType <= (co)type does not hold, Type/CoType is a "
          "kind, cannot quantify over kinds");
    case TpKind::Pi: {
      const std::pair<Ctx, Tp> dom = tr_type_cotype(a.domain(), ctx, sig);
      const Tp& d1 = dom.second;
      return with_chained_name(offered, dom.first, a.binder(), d1, [&](const Ctx& c) {
        auto [c2, b1] = tr_type_cotype(a.pi_body(), c, sig);
        return std::pair<Ctx, Tp>{c2, mk_pi(a.binder(), d1, b1)};
      });
    }
    case TpKind::FamilyApp:
      break;
  }
  if (a.head().is_placeholder()) {
    if (!a.spine().empty())
      fail("placeholder cannot be applied to arguments in the domain of types");
    // An omitted type: a type metavariable over every variable in scope, oldest first.
    auto [ctx1, u] = new_metavar_tp(ctx);
    return {ctx1, mk_family_app(Id::gen(u), all_var_terms(ctx1))};
  }
  auto [ctx1, a1, k] = tr_synth_kind(a, ctx, sig);
  if (!is_sort(k)) fail("not well typed, synthesized kind is not type/cotype, but is" + ds_tp(k));
  return {ctx1, a1};
}

std::tuple<Ctx, Tp, Tp> tr_synth_kind_cases(const Tp& a, const Ctx& ctx, const SigPair& sig) {
  if (!a.is_family_app() || !a.head().is_name())
    fail("tr_synth_kind: not a family application with a name head");
  Resolved r = resolve_id(ctx, a.head(), sig);
  auto [ctx2, sp1, k] = tr_feed_spine(a.spine(), *r.found, r.ctx, sig);
  return {ctx2, mk_family_app(r.id, sp1), k};
}

std::tuple<Ctx, Tm, Tp> tr_check_type_cases(const Tm& m, const Tp& a, const Ctx& ctx,
                                            const SigPair& sig) {
  if (is_sort(a)) fail("tr76: cannot check type/cotype");
  if (a.is_pi()) {
    if (m.is_head_spine()) return tr_check_type(eta_expand(m, to_weak(a)), a, ctx, sig);
    const auto common = unify_bnd_tp_tm({a.binder(), a.pi_body()}, {m.binder(), m.body()});
    const Id& z = std::get<0>(common);
    const Tp& c1 = std::get<1>(common);
    const Tm& b1 = std::get<2>(common);
    auto [ctx2, mt] =
        with_new_name(ctx, z, a.domain(), [&](const Ctx& c) -> std::pair<Ctx, std::pair<Tm, Tp>> {
          auto [c2, b2, t] = tr_check_type(b1, c1, c, sig);
          return {c2, {mk_lam(z, b2), mk_pi(z, a.domain(), t)}};
        });
    return {ctx2, mt.first, mt.second};
  }
  if (m.is_head_spine() && m.head().is_placeholder()) {
    // A hole: a term metavariable over the variables in scope that the hole is not
    // applied to, then over its own arguments; applied to exactly those.
    const Spine& sp = m.spine();
    std::vector<Id> pv = check_spine_is_pattern(ctx, sp, sig);
    std::vector<Id> vars;
    std::vector<Tm> args;
    for (const VarInScope& v : collect_all_vars(ctx)) {
      if (std::find(pv.begin(), pv.end(), v.id) != pv.end()) continue;
      vars.push_back(v.id);
      args.push_back(var_term(v));
    }
    vars.insert(vars.end(), pv.begin(), pv.end());
    Tp b = abstract_over_tp(ctx, vars, a, sig);
    auto [ctx1, u] = new_metavar_tm(ctx, b);
    args.insert(args.end(), sp.begin(), sp.end());
    return tr_check_type(mk_head_spine(Id::gen(u), Spine(std::move(args))), a, ctx1, sig);
  }
  auto [ctx1, m1, t] = tr_synth_type(m, ctx, sig);
  auto [ctx2, t1] = request_unify_tp(ctx1, t, a, sig);
  return {ctx2, m1, t1};
}

std::tuple<Ctx, Tm, Tp> tr_synth_type_cases(const Tm& m, const Ctx& ctx, const SigPair& sig) {
  if (m.is_lam()) fail("tr76: cannot syn on lam");
  if (m.head().is_placeholder()) fail("tr_synth_type: a hole has no type to synthesize");
  Resolved r = resolve_id(ctx, m.head(), sig);
  if (!r.found) fail("tr_synth_type: metavariable " + ds_id(m.head()) + " has no type");
  auto [ctx2, sp1, t] = tr_feed_spine(m.spine(), *r.found, r.ctx, sig);
  // A variable or constant without arguments comes back as the very term.
  if (r.id == m.head() && bare_spines(sp1, m.spine())) return {ctx2, m, t};
  return {ctx2, mk_head_spine(r.id, sp1), t};
}

}  // namespace

// ----- Judgements -----

std::pair<Ctx, Tp> tr_kind(const Tp& k, const Ctx& ctx, const SigPair& sig) {
  stack_guard();
  if constexpr (debug_tr) put_line("tr_kind on " + ds_tp(k) + ds_ctx_line(ctx));
  return with_judgement_line(
      ctx, [&] { return "checking " + ds_tp(k) + " is a kind"; },
      [&] { return tr_kind_cases(k, ctx, sig); });
}

std::pair<Ctx, Tp> tr_type_cotype(const Tp& a, const Ctx& ctx, const SigPair& sig) {
  stack_guard();
  if constexpr (debug_tr) put_line("tr_type_cotype on " + ds_tp(a) + ds_ctx_line(ctx));
  return with_judgement_line(
      ctx, [&] { return "checking that " + ds_tp(a) + " is a (co)type"; },
      [&] { return tr_type_cotype_cases(a, ctx, sig); });
}

std::tuple<Ctx, Tp, Tp> tr_synth_kind(const Tp& a, const Ctx& ctx, const SigPair& sig) {
  stack_guard();
  if constexpr (debug_tr) put_line("tr_synth_kind on " + ds_tp(a) + ds_ctx_line(ctx));
  return with_judgement_line(
      ctx, [&] { return "synthesizing the kind of " + ds_tp(a); },
      [&] { return tr_synth_kind_cases(a, ctx, sig); });
}

std::tuple<Ctx, Spine, Tp> tr_feed_spine(const Spine& sp, const Lookup& head, const Ctx& ctx,
                                         const SigPair& sig) {
  std::vector<Tm> out;
  out.reserve(sp.size() + static_cast<std::size_t>(std::max(head.count, 0)));
  auto [ctx1, r] = feed(sp, head.type, head.kind, head.count, nullptr, out, ctx, sig);
  return {ctx1, Spine(std::move(out)), r};
}

std::tuple<Ctx, Tm, Tp> tr_check_type(const Tm& m, const Tp& a, const Ctx& ctx,
                                      const SigPair& sig) {
  stack_guard();
  if constexpr (debug_tr) {
    put_line("tr_check_type on " + ds_tm(m) + " of type " + ds_tp(a) + " in ctx " +
             ds_ctx_line(ctx));
  }
  return with_judgement_line(
      ctx, [&] { return "checking that term " + ds_tm(m) + " has type " + ds_tp(a); },
      [&] { return tr_check_type_cases(m, a, ctx, sig); });
}

std::tuple<Ctx, Tm, Tp> tr_synth_type(const Tm& m, const Ctx& ctx, const SigPair& sig) {
  stack_guard();
  if constexpr (debug_tr) put_line("tr_synth_type on " + ds_tm(m) + " in ctx " + ds_ctx_line(ctx));
  return with_judgement_line(
      ctx, [&] { return "synthesizing the type of " + ds_tm(m); },
      [&] { return tr_synth_type_cases(m, ctx, sig); });
}

// ----- Closing a declared type over its implicit parameters -----

std::pair<Tp, int> check_kind_or_type(const Tp& a, const SigPair& sig) {
  auto [ctx1, a1] = is_kind(a) ? tr_kind(a, Ctx(), sig) : tr_type_cotype(a, Ctx(), sig);
  Tp a2 = instantiate_metavar_tp(ctx1, a1);
  Implicits imps;
  AbsMemo memo;
  AbsMemo* outer = abs_memo_owner;
  abs_memo_owner = &memo;
  Tp b;
  try {
    b = abs_tp(ctx1, a2, imps, sig).second;
  } catch (...) {
    abs_memo_owner = outer;
    throw;
  }
  abs_memo_owner = outer;
  // The first parameter found is the outermost binder.
  for (auto it = imps.rbegin(); it != imps.rend(); ++it) b = mk_pi(it->first, it->second, b);
  if (run_state.keep_declaration_context) run_state.kept_contexts.push_back(std::move(ctx1));
  return {b, static_cast<int>(imps.size())};
}

// ----- Checking a signature -----

Signature typecheckSig(const Signature& sig) {
  assert_no_repeat_names(sig);
  return tr_sig(Signature(), sig);
}

void assert_no_repeat_names(const Signature& sig) {
  std::unordered_set<Id, IdHash> seen;
  seen.reserve(sig.size());
  for (const Dec& d : sig)
    if (!seen.insert(d.name).second) fail("name " + ds_id(d.name) + " occurred twice");
}

Signature tr_sig(const Signature& checked, const Signature& todo) {
  // One growing list: the local signature of each declaration is its prefix, and the global
  // signature is the input from that declaration on. Reserved so that no push moves it.
  Signature done;
  done.reserve(checked.size() + todo.size());
  done.insert(done.end(), checked.begin(), checked.end());
  std::span<const Dec> rest(todo);
  {
    // Lookups go through indexes: the checked list's grows with it, the input's is built once.
    SigIndex done_index(done, checked.size() + todo.size());
    const SigIndex todo_index(rest);
    auto is_def = [](const Dec& d) { return d.is_def(); };
    const bool bodies = std::any_of(done.begin(), done.end(), is_def) ||
                        std::any_of(todo.begin(), todo.end(), is_def);
    for (std::size_t i = 0; i < todo.size(); ++i) {
      SigPair pair{std::span<const Dec>(done.data(), done.size()), rest.subspan(i), &done_index,
                   &todo_index};
      run_state.keep_declaration_context =
          run_state.ends_with_process && !bodies && i + 1 == todo.size();
      done.push_back(tr_decl(todo[i], pair));
      done_index.add(done.back());
    }
    run_state.keep_declaration_context = false;
  }
  return tr_check_rec_def(Signature(), done);
}

Dec tr_decl(const Dec& d, const SigPair& sig) {
  if constexpr (debug_tr) put_line("=======\ntr_decl on " + ds_dec(d) + "\n=======");
  return with_context(
      [&] {
        return "\n when checking the declaration " + ds_dec(d) +
               "\nchecked signatures: " + ds_decl(sig.local);
      },
      [&]() -> Dec {
        auto [a1, k] = check_kind_or_type(d.type, sig);
        if (!d.is_def()) return Dec::decl(d.name, a1, k);
        if (k != 0) fail("the type of definitions must be fully specified");
        return Dec::def(d.name, a1, *d.body, 0);
      });
}

Signature tr_check_rec_def(const Signature& finished, const Signature& todo) {
  // One list, finished part first: the entries before i hold checked bodies, those from i on
  // are still as the first pass left them, so the two halves are the pair of each body check
  // and the whole list is the signature its guardedness is checked against.
  Signature all;
  all.reserve(finished.size() + todo.size());
  all.insert(all.end(), finished.begin(), finished.end());
  all.insert(all.end(), todo.begin(), todo.end());
  std::span<const Dec> whole(all);
  // Checking a body replaces only bodies, which the index does not record.
  const SigIndex index(whole);
  // The guardedness walks of all the bodies share what they learn.
  GuardMemory walks(whole);
  for (std::size_t i = finished.size(); i < all.size(); ++i) {
    if (!all[i].is_def()) continue;
    const Dec d = all[i];
    SigPair pair{whole.first(i), whole.subspan(i), &index, &index};
    walks.begin_check(i);
    Tm body = check_def_body(d.name, *d.body, d.type, d.n_implicit.value_or(0), pair, &walks);
    all[i].body = std::move(body);
  }
  return all;
}

Tm check_def_body(const Id& x, const Tm& m, const Tp& a, int n, const SigPair& sig,
                  GuardMemory* memory) {
  return with_context(
      [&] {
        return "\n when checking the definition body of declaration " +
               ds_dec(Dec::def(x, a, m, n)) + "\nchecked signatures: " + ds_decl(sig.local);
      },
      [&]() -> Tm {
        auto [ctx, m1, t] = tr_check_type(m, a, Ctx(), sig);
        (void)t;
        Tm m2 = instantiate_metavar_tm(ctx, m1);
        std::vector<Id> unguarded{x};
        if (sig.local.data() + sig.local.size() == sig.global.data()) {
          // An index that covers both parts covers the whole.
          check_guarded_in_tm(
              unguarded, m2,
              std::span<const Dec>(sig.local.data(), sig.local.size() + sig.global.size()),
              sig.local_index == sig.global_index ? sig.local_index : nullptr, memory);
        } else {
          Signature joined(sig.local.begin(), sig.local.end());
          joined.insert(joined.end(), sig.global.begin(), sig.global.end());
          check_guarded_in_tm(unguarded, m2, joined);
        }
        return m2;
      });
}

}  // namespace sigcheck
