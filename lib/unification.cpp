#include "unification.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <memory>
#include <new>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "borrowed.h"
#include "failure.h"
#include "flags.h"
#include "hereditary_substitution.h"
#include "run.h"
#include "stack.h"
#include "uid.h"
#include "validity.h"

namespace sigcheck {

namespace {

// Also raised when two lambdas meet at a type that is not a Pi, and when two applications meet at
// one that is not a family application.
const char kNoLambdaMatch[] = "Cannot unify a lambda with a non-lambda term";
const char kPlaceholderHead[] = "should not contain placeholder";
const char kPiAtomic[] = "no unification between a pi and an atomic type";

// Past this length, membership tests over variable lists use a hash set; metavariables are
// applied to every variable in scope, so these lists grow with the context.
constexpr std::size_t kSmallList = 16;

bool member(const Id& x, const std::vector<Id>& l) {
  for (const Id& y : l)
    if (y == x) return true;
  return false;
}

// The variables applied bare: each a head with an empty spine.
Spine bare(const std::vector<Id>& vars) {
  std::vector<Tm> items;
  items.reserve(vars.size());
  for (const Id& v : vars) items.push_back(mk_var(v));
  return Spine(std::move(items));
}

// bare(vars) for the variables of the pattern sp: sp itself when each of its arguments is its
// variable already, bare (no eta-expansion to contract), as a metavariable over every variable
// in scope is mostly applied.
Spine bare_of_pattern(const Spine& sp, const std::vector<Id>& vars) {
  for (std::size_t i = 0; i < sp.size(); ++i)
    if (!sp[i].is_head_spine() || !sp[i].spine().empty() || sp[i].head() != vars[i])
      return bare(vars);
  return sp;
}

// to_weak(t), answered at once for the common family application with a rigid head.
WeakTp weak(const Tp& t) {
  if (t.is_family_app() && t.head().is_name()) return mk_wbase();
  return to_weak(t);
}

// check_spine_is_weak(sp); the empty spine gives the empty list, and nothing else happens.
std::vector<Id> weak_spine_vars(const Spine& sp) {
  return sp.empty() ? std::vector<Id>() : check_spine_is_weak(sp);
}

// ----- Common binders -----

template <class B1, class B2, class Occ1, class Occ2, class Ren1, class Ren2>
std::tuple<Id, B1, B2> unify_bnd_generic(const std::pair<Id, B1>& p1, const std::pair<Id, B2>& p2,
                                         Occ1 occurs1, Occ2 occurs2, Ren1 rename1, Ren2 rename2) {
  // Returns one binder and both bodies expressed over it. For (x, b1) and (y, b2) with different
  // names, a fresh z is drawn and the result is z, b1 with z for x, and b2 with z for y.
  const Id& x1 = p1.first;
  const Id& x2 = p2.first;
  const B1& b1 = p1.second;
  const B2& b2 = p2.second;
  if (x1.is_gen()) fail("unif31: binder contains gen, not allowed?");
  if (x1.is_placeholder() && x2.is_placeholder()) return {x1, b1, b2};
  if (x2.is_gen()) fail("unif31: binder contains gen, not allowed?");
  if (x1.is_placeholder()) {
    // The placeholder's body never mentions its binder, so x2 serves unless b1 already uses
    // that name for an outer variable.
    if (!occurs1(x2, b1)) return {x2, b1, b2};
    Id z = Id::name(nextz());
    return {z, b1, rename2(z, x2, b2)};
  }
  if (x2.is_placeholder()) {
    if (!occurs2(x1, b2)) return {x1, b1, b2};
    Id z = Id::name(nextz());
    return {z, rename1(z, x1, b1), b2};
  }
  if (x1 == x2) return {x1, b1, b2};
  // Keeping x1 for both would capture: b2 may already use that name for an outer variable. A fresh
  // name cannot clash with either body.
  Id z = Id::name(nextz());
  B2 b2r = rename2(z, x2, b2);  // the right body first
  B1 b1r = rename1(z, x1, b1);
  return {z, std::move(b1r), std::move(b2r)};
}

// ----- Whether a type mentions a solved metavariable -----

// The texts of the Gen heads anywhere in t: type metavariables heading family applications and
// term metavariables heading terms inside them.
std::vector<Sym> gen_heads(const Tp& t) {
  std::vector<Sym> out;
  if (!t.has_gens()) return out;
  std::vector<const Tp*> tps{&t};
  std::vector<const Tm*> tms;
  // Only what has a Gen beneath is walked: a metavariable applied to the variables in scope is
  // its head alone.
  auto add_spine = [&](const Spine& sp) {
    if (!sp.has_gens()) return;
    for (const Tm& m : sp)
      if (m.has_gens()) tms.push_back(&m);
  };
  while (!tps.empty() || !tms.empty()) {
    if (!tps.empty()) {
      const Tp& a = *tps.back();
      tps.pop_back();
      if (a.is_pi()) {
        if (a.domain().has_gens()) tps.push_back(&a.domain());
        if (a.pi_body().has_gens()) tps.push_back(&a.pi_body());
      } else if (a.is_family_app()) {
        if (a.head().is_gen()) out.push_back(a.head().sym());
        add_spine(a.spine());
      }
      continue;
    }
    const Tm& m = *tms.back();
    tms.pop_back();
    if (m.is_lam()) {
      if (m.body().has_gens()) tms.push_back(&m.body());
    } else {
      if (m.head().is_gen()) out.push_back(m.head().sym());
      add_spine(m.spine());
    }
  }
  return out;
}

bool mentions_solved_metavar(const Ctx& ctx, const Tp& t) {
  std::vector<Sym> gens = gen_heads(t);
  if (gens.empty()) return false;
  return any_solved(ctx, gens);
}

// t with the context's solutions, or t itself (no substitution, no fresh name) when it
// mentions none of them: a type computed before a solution was recorded is stale.
Tp refresh(const Ctx& ctx, const Tp& t) {
  return mentions_solved_metavar(ctx, t) ? instantiate_metavar_tp(ctx, t) : t;
}

// ----- The drain loop -----
//
// Every unification call ends by draining the queue, and the drain solves the newest equation
// by a call that ends with a drain of its own, so the calls nest one inside the other: the
// nesting would grow with the number of equations solved, not with the depth of the terms.
// Here a call whose last act is the drain returns its context to the innermost running loop
// instead ("hands it back"), and that loop solves the next equation. The two compute the same
// because the drain is the very last thing such a call does: nothing runs between the drain
// returning and the call returning, so every call that handed its context back returns what
// the loop finally returns.
//
// Loops are of two sorts.
// - A call that still has work after a nested unification (the bodies of two lambdas or two Pi
//   types, the domains of two Pi types), and every public entry, runs a loop that drains the
//   whole queue before it returns, as the nested call's own drain did.
// - An unfolding of a definition runs a loop that drains only the equations queued from then
//   on, then hands its context back to the loop around it. The queue is taken newest first, so
//   the equations left are exactly those that the loop around takes next anyway: the order
//   does not change. This loop exists for the stack guard alone: an unfolding that never ends
//   nests one loop per unfolding, however its equations pass through the queue, and so still
//   ends in the resource error, while work that is only wide stays flat.
//
// What the nesting still decides is the failure message: an equation solved in a loop is solved
// inside every call that handed its context back before, so a failure there carries their lines
// too, innermost first, each built only then (the context lines print against the context
// printed last, so the order in which they are built matters). The calls that handed back wait
// as frames. Among calls that enclose a point, the later entered is the inner, so a loop that
// fails appends the lines of the frames recorded since it began, latest entered first: after
// the lines of the calls that failed, before those of the calls around the loop.

// A growing sequence in blocks that double in size: elements never move, and a sequence of n
// elements takes about log n allocations (a run may keep millions of frames; most loops keep a
// handful).
template <class T>
class Blocks {
 public:
  Blocks() = default;
  Blocks(const Blocks&) = delete;
  Blocks& operator=(const Blocks&) = delete;
  ~Blocks() {
    while (size_) pop_back();
    for (T* b : blocks_) ::operator delete(b);
  }
  template <class... Args>
  void emplace_back(Args&&... args) {
    if (size_ == capacity_) {
      const std::size_t n = kFirst << blocks_.size();
      blocks_.push_back(static_cast<T*>(::operator new(n * sizeof(T))));
      capacity_ += n;
    }
    new (&(*this)[size_]) T(std::forward<Args>(args)...);
    ++size_;
  }
  void pop_back() { (*this)[--size_].~T(); }
  std::size_t size() const { return size_; }
  // Block k holds the elements from kFirst * (2^k - 1) on.
  T& operator[](std::size_t i) { return const_cast<T&>(std::as_const(*this)[i]); }
  const T& operator[](std::size_t i) const {
    const std::size_t q = i / kFirst + 1;
    const int k = std::bit_width(q) - 1;
    return blocks_[static_cast<std::size_t>(k)][i - kFirst * ((std::size_t{1} << k) - 1)];
  }

 private:
  // The first block within the allocator's small sizes, which it serves fastest.
  static constexpr std::size_t kFirst = std::max<std::size_t>(1, 1024 / sizeof(T));
  std::vector<T*> blocks_;
  std::size_t size_ = 0, capacity_ = 0;
};

// A call that handed its context back: what its failure line shows. A run keeps one frame for
// every call it made, so frames are small: the kind rides in the low bits of the entry number.
//
// The levels of one spine comparison, one call per argument pair and one for the empty spines,
// enter one after the other with nothing entered in between, and level j runs in the context of
// level j-1 with one argument equation more. So one frame stands for all of them: the first
// level's context, the assumptions and the type of each level, from which a failure rebuilds the
// context of each level (as entries equal to those queued; contexts print by their entries) and
// prints their lines, deepest first. The queued entries themselves need not stay alive.
//
// A comparison of definitions taken as settled (below) leaves one frame for the run of frames
// that it would have left: a failure runs it again and prints those. Its entry number is the
// last of the calls that it would have entered, so that it sorts where they would.
struct Rerun;
class Frame {
 public:
  enum class Kind : std::uint8_t { Terms, Spines, Types, Settled };
  Frame(std::uint64_t entered, const Ctx& ctx, const Tm& m, const Tm& n, const Tp& a)
      : key_(key(entered, Kind::Terms)), ctx_(ctx) {
    new (&terms_) TermsPart{m, n, a};
  }
  // Levels 0 to sp1.size(), which equals sp2.size(); the type of level i is types[at + i].
  Frame(std::uint64_t entered, const Ctx& ctx, const Spine& sp1, const Spine& sp2,
        const Assump& asm_list, std::size_t at)
      : key_(key(entered, Kind::Spines)), ctx_(ctx) {
    new (&spines_) SpinesPart{sp1, sp2, asm_list, at};
  }
  Frame(std::uint64_t entered, const Ctx& ctx, const Tp& a, const Tp& b)
      : key_(key(entered, Kind::Types)), ctx_(ctx) {
    new (&types_) TypesPart{a, b};
  }
  Frame(std::uint64_t last_entered, const Ctx& ctx, std::unique_ptr<Rerun> r)
      : key_(key(last_entered, Kind::Settled)), ctx_(ctx) {
    new (&settled_) SettledPart{std::move(r)};
  }
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;
  ~Frame() {
    switch (kind()) {
      case Kind::Terms:
        terms_.~TermsPart();
        break;
      case Kind::Spines:
        spines_.~SpinesPart();
        break;
      case Kind::Types:
        types_.~TypesPart();
        break;
      case Kind::Settled:
        settled_.~SettledPart();
        break;
    }
  }

  Kind kind() const { return static_cast<Kind>(key_ & 3); }
  std::uint64_t entered() const { return key_ >> 2; }
  // Appends the frame's lines, the innermost first; `types` is the store's.
  void append_lines(Failure& f, const Blocks<Tp>& types) const;

 private:
  static std::uint64_t key(std::uint64_t entered, Kind k) {
    return entered << 2 | static_cast<std::uint64_t>(k);
  }
  struct TermsPart {
    Tm m, n;
    Tp a;
  };
  struct SpinesPart {
    Spine s1, s2;
    Assump asm_list;
    std::size_t at;
  };
  struct TypesPart {
    Tp a, b;
  };
  struct SettledPart {
    std::unique_ptr<Rerun> rerun;  // rare, and larger than the other parts
  };

  std::uint64_t key_;
  Ctx ctx_;
  union {
    TermsPart terms_;
    SpinesPart spines_;
    TypesPart types_;
    SettledPart settled_;
  };
};

std::string terms_line(const Ctx& ctx, const Tm& m, const Tm& n, const Tp& a) {
  return "\n when attempting to unify (terms) " + ds_tm(m) + " and " + ds_tm(n) + " at index " +
         ds_tp(a) + ds_ctx_line(ctx);
}
std::string spines_line(const Ctx& ctx, const Spine& sp1, const Spine& sp2, const Tp& t) {
  return "\n when attempting to unify (spines) " + ds_spine(sp1) + " and " + ds_spine(sp2) +
         " at index " + ds_tp(t) + ds_ctx_line(ctx);
}
std::string types_line(const Ctx& ctx, const Tp& a, const Tp& b) {
  return "\n when attempting to unify types " + ds_tp(a) + " and " + ds_tp(b) + ds_ctx_line(ctx);
}

// The lines of spine levels `last` down to 0, the deepest first. Level i compares the spines
// without their first i arguments at types[i], in the context of level 0 with the equations of
// the first i argument pairs queued; `ctx_last` is the context of level `last`.
void append_spine_lines(Failure& f, std::size_t last, const Ctx& ctx_last, const Spine& sp1,
                        const Spine& sp2, const Blocks<Tp>& types, std::size_t at) {
  Ctx c = ctx_last;
  for (std::size_t i = last + 1; i-- > 0;) {
    f.append(spines_line(c, sp1.drop_front(i), sp2.drop_front(i), types[at + i]));
    if (i) c = c.rest();
  }
}

void rerun_lines(Failure& f, const Ctx& ctx, const Rerun& r);

void Frame::append_lines(Failure& f, const Blocks<Tp>& types) const {
  switch (kind()) {
    case Kind::Terms:
      f.append(terms_line(ctx_, terms_.m, terms_.n, terms_.a));
      return;
    case Kind::Spines: {
      const SpinesPart& p = spines_;
      const std::size_t last = p.s1.size();
      Ctx c = ctx_;
      for (std::size_t i = 0; i < last; ++i)
        c = c.push(CtxEntry::eq_tm(p.s1[i], p.s2[i], types[p.at + i].domain(), p.asm_list));
      append_spine_lines(f, last, c, p.s1, p.s2, types, p.at);
      return;
    }
    case Kind::Types:
      f.append(types_line(ctx_, types_.a, types_.b));
      return;
    case Kind::Settled:
      rerun_lines(f, ctx_, *settled_.rerun);
      return;
  }
}

// ----- Comparisons of definitions already settled -----
//
// Two applications of definitions are compared by unfolding both under one assumption more, so
// a definition that several others share is unfolded again wherever it is met: the work doubles
// with every level of sharing. A comparison that succeeded without changing the context is
// therefore remembered, and met again in the same loop it is taken as settled instead of run,
// when nothing that it looked at differs:
// - the two applications and the type;
// - the bindings, from the newest one on: lookups see nothing else of a context, and the
//   comparison solved nothing, made no metavariable and took no equation queued before it;
// - the queue, empty both times, when some call inside drained the whole queue;
// - the assumptions it could have met: a pair is tested only against stored pairs with the same
//   two heads, so those of the assumptions whose heads any test inside had must be the same, in
//   the same order.
// It would then run as it ran before. Only comparisons that drew no fresh name are remembered,
// so the names drawn later keep their numbers; the entry count moves on by as many calls as it
// made. What it would have left is a run of frames, which a later failure in the loop prints:
// it leaves one frame instead, which on a failure runs the comparison again, with the entry
// count as it stood then, and prints the frames of that run. A failure ends the check, so
// running it again changes nothing else.

// The heads of a tested pair, by identifier.
using HeadPair = std::pair<Id, Id>;
struct HeadPairHash {
  std::size_t operator()(const HeadPair& p) const {
    const IdHash h;
    return h(p.first) * 0x9e3779b97f4a7c15ull ^ h(p.second);
  }
};

// The heads of the pairs tested inside a comparison: its own tests, and those of the comparisons
// inside it by reference (one that many enclose is kept once), with a mask of them all.
struct Tested {
  std::vector<HeadPair> own;
  std::vector<std::shared_ptr<const Tested>> inner;
  std::uint64_t mask = 0;
};

std::uint64_t mask_of(const HeadPair& p) {
  const std::size_t h = HeadPairHash{}(p);
  return std::uint64_t{1} << (h & 63) | std::uint64_t{1} << (h >> 6 & 63);
}

// Whether a pair with heads p was tested. A walk past `kBudget` comparisons answers yes, which
// only makes a comparison less likely to be taken as settled.
bool was_tested(const Tested& t, const HeadPair& p) {
  constexpr std::size_t kBudget = 1 << 14;
  const std::uint64_t bits = mask_of(p);
  if ((t.mask & bits) != bits) return false;
  std::vector<const Tested*> todo{&t};
  std::unordered_set<const Tested*> seen{&t};
  while (!todo.empty()) {
    const Tested* n = todo.back();
    todo.pop_back();
    if (std::find(n->own.begin(), n->own.end(), p) != n->own.end()) return true;
    for (const auto& i : n->inner) {
      if ((i->mask & bits) != bits || !seen.insert(i.get()).second) continue;
      if (seen.size() > kBudget) return true;
      todo.push_back(i.get());
    }
  }
  return false;
}

struct Settled {
  Tm m, n;  // the applications, folded
  Tp a;
  Assump asm_list;  // the assumptions before its own pair
  std::shared_ptr<const Tested> tested;
  Ctx bindings;      // the context from its newest binding on
  bool drained_all;  // some call inside drained the whole queue
  std::uint64_t calls;
};

// A comparison running again for a failure's lines: the unfolded bodies, the assumptions with
// its own pair, and the entry and queue counts as they stood when it was taken as settled.
struct Rerun {
  Tm m, n;
  Tp a;
  Assump asm_list;
  std::uint64_t entries;
  std::int64_t queued;
  const SigPair* sig;
};

// Frames in blocks: a run may keep millions, and a growing array would copy them. The types of
// the spine levels are kept beside them in one store, not in an array per frame. The settled
// comparisons of the loop go with its frames (a few per pair of heads).
struct Frames {
  Blocks<Frame> frames;
  Blocks<Tp> types;
  std::unordered_map<HeadPair, std::vector<Settled>, HeadPairHash> settled;
};

// The comparisons of definitions that are running, innermost first, each collecting the heads
// of the pairs tested inside it; a comparison that ends hands its heads to the one around it.
struct Testing {
  Testing* outer;
  std::shared_ptr<Tested> tested = std::make_shared<Tested>();
  void add(const HeadPair& p) {
    std::vector<HeadPair>& own = tested->own;
    // Pairs tested again and again are kept once, as far as a short look finds them.
    const std::size_t from = own.size() > 8 ? own.size() - 8 : 0;
    if (std::find(own.begin() + static_cast<std::ptrdiff_t>(from), own.end(), p) != own.end())
      return;
    own.push_back(p);
    tested->mask |= mask_of(p);
  }
  void add(std::shared_ptr<const Tested> t) {
    tested->mask |= t->mask;
    tested->inner.push_back(std::move(t));
  }
};
thread_local Testing* testing = nullptr;
// A comparison is running again for a failure's lines: nothing is taken as settled or
// remembered, so it leaves the frames that it left the first time.
thread_local bool rerunning = false;
// Loops that drain the whole queue, entered so far.
thread_local std::uint64_t whole_drains = 0;

// The frames of the innermost loop that drains the whole queue (the loops of unfoldings inside
// it add theirs here too); null outside unification.
constexpr RunPointer<Frames, &RunState::unify_waiting> waiting{};
// The signature lookups of the outermost loop. A text that no context cell binds is looked up in
// the signature alone, and the signature does not change while unification runs, so such a
// lookup, once it succeeded, gives the same answer for as long as that loop runs.
struct SigLookups {
  const SigPair* sig;
  std::unordered_map<Sym, Lookup, SymHash> found;
};
constexpr RunPointer<SigLookups, &RunState::unify_sig_lookups> sig_lookups{};

// lookup_id(ctx, x, sig), remembered for texts that no context cell binds.
Lookup lookup(const Ctx& ctx, const Id& x, const SigPair& sig) {
  const Sym s = x.sym();
  if (live_bindings(s) != 0 || !sig_lookups || sig_lookups->sig != &sig)
    return lookup_id(ctx, x, sig);
  auto it = sig_lookups->found.find(s);
  if (it != sig_lookups->found.end()) return it->second;
  Lookup l = lookup_id(ctx, x, sig);
  sig_lookups->found.emplace(s, l);
  return l;
}

// Entries into the calls so far.
std::uint64_t& entries = run_state.unify_entries;
// Equations queued by unification minus equations taken by its loops: the number in the queue,
// up to a constant. An unfolding's loop remembers it and stops when it is back there.
std::int64_t& queued = run_state.unify_queued;

Ctx tm_step(const Ctx& ctx, const Tm& m, const Tm& n, const Tp& a, const Assump& asm_list,
            const SigPair& sig);
Ctx spine_step(const Ctx& ctx, const Spine& sp1, const Spine& sp2, const Tp& t,
               const Assump& asm_list, const SigPair& sig);
Ctx tp_step(const Ctx& ctx, const Tp& a, const Tp& b, const SigPair& sig);

// A call's last act: the drain, left to the running loop.
Ctx drain(const Ctx& ctx) { return ctx; }

// The newest equation of ctx taken out: (the context without it, the entries newer than it
// kept in order and `prefix` in front of them, the equation); nullopt when ctx holds none.
std::optional<std::pair<Ctx, const CtxEntry*>> take_newest(const Ctx& ctx,
                                                           std::span<const CtxEntry> prefix = {}) {
  auto taken = take_newest_equation(ctx);
  if (!taken) return std::nullopt;
  Ctx out = std::move(taken->first);
  for (auto it = prefix.rbegin(); it != prefix.rend(); ++it) out = out.push(*it);
  // The entry lives in a cell of ctx, which the caller holds.
  return std::pair<Ctx, const CtxEntry*>{std::move(out), taken->second};
}

Ctx solve(const Ctx& ctx, const CtxEntry& eq, const SigPair& sig) {
  if (eq.kind == EntryKind::CtxEqTp) return tp_step(ctx, eq.tp, eq.tp2, sig);
  return tm_step(ctx, eq.tm, eq.tm2, eq.tp, eq.assump, sig);
}

// Appends the lines of the frames of `store` from `start` on, latest entered first.
void append_frames(Failure& f, const Frames& store, std::size_t start) {
  std::vector<const Frame*> mine;
  for (std::size_t i = start; i < store.frames.size(); ++i) mine.push_back(&store.frames[i]);
  std::sort(mine.begin(), mine.end(),
            [](const Frame* x, const Frame* y) { return x->entered() > y->entered(); });
  for (const Frame* fr : mine) fr->append_lines(f, store.types);
}

// Runs first(), a call that hands its context back, then solves the newest equation of what it
// returns, and so on, until the queue is empty or, given a level, back at that level. The frames
// go to `frames`; on a failure those recorded here get their lines and are dropped.
template <class First>
Ctx loop(Frames& store, std::optional<std::int64_t> level, First&& first, const SigPair& sig) {
  Blocks<Frame>& frames = store.frames;
  const std::size_t start = frames.size();
  try {
    Ctx now = first();
    for (;;) {
      if (level && queued <= *level) return now;
      auto next = take_newest(now);
      if (!next) return now;
      --queued;
      const Ctx held = std::move(now);  // keeps the equation's cell alive
      now = solve(next->first, *next->second, sig);
    }
  } catch (Failure& f) {
    append_frames(f, store, start);
    while (frames.size() > start) frames.pop_back();
    throw;
  }
}

// A loop that drains the whole queue, with frames of its own.
template <class First>
Ctx drain_all(First&& first, const SigPair& sig) {
  ++whole_drains;
  Frames frames;
  SigLookups lookups{&sig, {}};
  struct Scope {
    Frames* outer;
    SigLookups* outer_lookups;
    Scope(Frames* mine, SigLookups* own) : outer(waiting), outer_lookups(sig_lookups) {
      waiting = mine;
      if (!sig_lookups) sig_lookups = own;
    }
    ~Scope() {
      waiting = outer;
      sig_lookups = outer_lookups;
    }
  } scope(&frames, &lookups);
  return loop(frames, std::nullopt, std::forward<First>(first), sig);
}

// An unfolding's loop: drains what is queued above `level`, then hands back.
template <class First>
Ctx drain_above(std::int64_t level, First&& first, const SigPair& sig) {
  return loop(*waiting, level, std::forward<First>(first), sig);
}

// The lines of a settled comparison: it runs again, as it would have run where it was taken as
// settled, into a store of its own, whose frames then print.
void rerun_lines(Failure& f, const Ctx& ctx, const Rerun& r) {
  Frames store;
  struct Saved {
    Frames* waiting_ = waiting;
    std::uint64_t entries_ = entries, whole_drains_ = whole_drains;
    std::int64_t queued_ = queued;
    Testing* testing_ = testing;
    bool rerunning_ = rerunning;
    ~Saved() {
      waiting = waiting_;
      entries = entries_;
      whole_drains = whole_drains_;
      queued = queued_;
      testing = testing_;
      rerunning = rerunning_;
    }
  } saved;
  waiting = &store;
  entries = r.entries;
  queued = r.queued;
  testing = nullptr;
  rerunning = true;
  drain_above(
      r.queued, [&] { return tm_step(ctx, r.m, r.n, r.a, r.asm_list, *r.sig); }, *r.sig);
  append_frames(f, store, 0);
}

// The context from its newest binding on.
Ctx bindings_of(const Ctx& ctx) {
  Ctx c = ctx;
  while (!c.empty() && c.front().kind != EntryKind::CtxRegular &&
         c.front().kind != EntryKind::CtxFree)
    c = c.rest();
  return c;
}

// Whether the pairs of x and of y whose heads were tested are the same, in the same order.
bool same_on(const Assump& x, const Assump& y, const Tested& heads) {
  if (x.same_list(y)) return true;
  // Only the pairs in front of a shared tail can differ.
  std::size_t nx = x.size(), ny = y.size();
  Assump a = x, b = y;
  std::vector<const Assumption*> px, py;
  for (; nx > ny; --nx, a = a.rest()) px.push_back(&a.front());
  for (; ny > nx; --ny, b = b.rest()) py.push_back(&b.front());
  for (; !a.same_list(b); a = a.rest(), b = b.rest()) {
    px.push_back(&a.front());
    py.push_back(&b.front());
  }
  auto tested = [&](const Assumption* e) {
    return was_tested(heads, {e->first.head, e->second.head});
  };
  std::size_t i = 0, j = 0;
  for (;; ++i, ++j) {
    while (i < px.size() && !tested(px[i])) ++i;
    while (j < py.size() && !tested(py[j])) ++j;
    if (i == px.size() || j == py.size()) return i == px.size() && j == py.size();
    if (!(*px[i] == *py[j])) return false;
  }
}

// A comparison of m and n at a under asm_list, in ctx, that may be taken as settled.
const Settled* find_settled(const Ctx& ctx, const Tm& m, const Tm& n, const Tp& a,
                            const Assump& asm_list) {
  auto it = waiting->settled.find({m.head(), n.head()});
  if (it == waiting->settled.end()) return nullptr;
  std::optional<Ctx> bindings;
  for (const Settled& s : it->second) {
    if (s.drained_all && ctx.newest_equation()) continue;
    if (!(s.m == m) || !(s.n == n) || !(s.a == a)) continue;
    if (!bindings) bindings = bindings_of(ctx);
    if (!bindings->same_list(s.bindings)) continue;
    if (!same_on(s.asm_list, asm_list, *s.tested)) continue;
    return &s;
  }
  return nullptr;
}

// Settled comparisons kept per pair of heads: the same two definitions compared under many
// different bindings or assumptions are not all kept.
constexpr std::size_t kSettledPerHeads = 8;

// Two definitions' applications m and n, unfolded into m1 and n1, compared under `extended`
// (asm_list with their pair): the loop of the unfolding, remembered when it changed nothing.
Ctx compare_unfolded(const Ctx& ctx, const Tm& m, const Tm& n, const Tm& m1, const Tm& n1,
                     const Tp& a, const Assump& asm_list, const Assump& extended,
                     const SigPair& sig) {
  auto unfold = [&] { return tm_step(ctx, m1, n1, a, extended, sig); };
  if (rerunning) return drain_above(queued, unfold, sig);
  if (const Settled* s = find_settled(ctx, m, n, a, asm_list)) {
    auto r = std::make_unique<Rerun>(Rerun{m1, n1, a, extended, entries, queued, &sig});
    entries += s->calls;
    if (testing) testing->add(s->tested);
    waiting->frames.emplace_back(entries, ctx, std::move(r));
    return drain(ctx);
  }
  struct Scope {
    Testing mine{testing};
    Scope() { testing = &mine; }
    ~Scope() { testing = mine.outer; }
  } scope;
  const std::uint64_t calls = entries, draws = uid_draws, drains = whole_drains;
  const std::int64_t level = queued;
  Ctx out = drain_above(level, unfold, sig);
  std::shared_ptr<const Tested> tested = scope.mine.tested;
  if (scope.mine.outer) scope.mine.outer->add(tested);
  if (out.same_list(ctx) && queued == level && uid_draws == draws) {
    std::vector<Settled>& kept = waiting->settled[{m.head(), n.head()}];
    if (kept.size() == kSettledPerHeads) kept.erase(kept.begin());
    kept.push_back(Settled{m, n, a, asm_list, std::move(tested), bindings_of(ctx),
                           whole_drains != drains, entries - calls});
  }
  return out;
}

// ----- Term unification, by cases -----

Ctx solve_tm(const Ctx& ctx, const Id& u, const std::pair<Tm, Tp>& sol) {
  // Context entries are keyed by the bare text of the metavariable, so the Gen wrapper is dropped
  // here. The solution must already be abstracted over the arguments that u was applied to.
  return resolve_metavar(ctx, u.text(), UvarRes::resolved_tm(sol.first, sol.second));
}

Ctx unify_tm_flex_flex(const Ctx& ctx, const Tm& m, const Tm& n, const Tp& a, const SigPair& sig) {
  const Id& u1 = m.head();
  const Id& u2 = n.head();
  const Lookup t1 = lookup_id(ctx, u1, sig);
  const Tp t = h_sub_feed_spine_tp(m.spine(), t1.type);
  const std::vector<Id> p1 = check_spine_is_pattern(ctx, m.spine(), sig);
  const std::vector<Id> p2 = check_spine_is_pattern(ctx, n.spine(), sig);
  const bool same = u1.sym() == u2.sym();
  const std::vector<Id> c = find_common_pattern(same, p1, p2);
  auto [ctx1, w] = new_metavar_tm(ctx, abstract_over_tp(ctx, c, t, sig));
  const Tm wt = mk_head_spine(Id::gen(w), bare(c));
  const auto r1 = abstract_over_tm_tp(ctx1, p1, {wt, a}, sig);
  const auto r2 = abstract_over_tm_tp(ctx1, p2, {wt, a}, sig);
  Ctx ctx2 = solve_tm(ctx1, u1, r1);
  if (!same) ctx2 = solve_tm(ctx2, u2, r2);
  return drain(ctx2);
}

Ctx unify_tm_flex_rigid(const Ctx& ctx, const Tm& m, const Tm& n, const Tp& a,
                        const Assump& asm_list, const SigPair& sig) {
  const Id& u1 = m.head();
  const Id& h2 = n.head();
  const std::vector<Id> p1 = check_spine_is_pattern(ctx, m.spine(), sig);
  const Lookup l2 = lookup(ctx, h2, sig);
  if (l2.kind == LookupKind::IdRecConstant) {
    // Flexible-circular: the definition stays folded in the solution, so its arguments must be
    // among the metavariable's.
    const std::vector<Id> p2 = check_spine_is_pattern(ctx, n.spine(), sig);
    if (!is_sublist(p2, p1))
      fail("unif126: the case of truncating recursion constants (flexible-circular case)");
    Ctx ctx1 = solve_tm(ctx, u1, abstract_over_tm_tp(ctx, p1, {n, a}, sig));
    return drain(ctx1);
  }
  if (occurs_in_tm(u1, n)) fail("unif100: occurs check failure");
  switch (l2.kind) {
    case LookupKind::IdRegular:
      if (!member(h2, p1)) fail("unif125: The bound variable does not occur in pattern");
      break;
    case LookupKind::IdFree:
      break;
    case LookupKind::IdUvar:
      fail("unif126: should not be the case, check lookup_id implementation");
    case LookupKind::IdConstant:
      if (l2.count != 0) fail("unif124 : ni");
      break;
    case LookupKind::IdRecConstant:
      break;  // handled above
  }
  // Imitation: h2 applied to one new metavariable per argument, each over the pattern.
  auto [ctx1, ws] = new_metavars_tm(ctx, l2.type, n.spine(), p1, sig);
  const Spine applied = ws.empty() ? Spine() : bare(p1);
  std::vector<Tm> args;
  args.reserve(ws.size());
  for (const std::string& w : ws) args.push_back(mk_head_spine(Id::gen(w), applied));
  const Tm imitation = mk_head_spine(h2, Spine(std::move(args)));
  Ctx ctx2 = solve_tm(ctx1, u1, abstract_over_tm_tp(ctx1, p1, {imitation, a}, sig));
  return tm_step(ctx2, imitation, n, a, asm_list, sig);
}

Ctx unify_tm_rigid_rigid(const Ctx& ctx, const Tm& m, const Tm& n, const Tp& a,
                         const Assump& asm_list, const SigPair& sig) {
  const Id& h1 = m.head();
  const Id& h2 = n.head();
  const Lookup l2 = lookup(ctx, h2, sig);
  // Lookups go by text and are pure when they succeed: one head twice is looked up once.
  const Lookup l1 = h1.sym() == h2.sym() ? l2 : lookup(ctx, h1, sig);
  const bool def1 = l1.kind == LookupKind::IdRecConstant;
  const bool def2 = l2.kind == LookupKind::IdRecConstant;
  if (def1 && def2) {
    std::vector<Id> xs1 = weak_spine_vars(m.spine());
    std::vector<Id> xs2 = weak_spine_vars(n.spine());
    const Tm m1 = h_sub_feed_spine(m.spine(), l1.body, weak(l1.type));
    const Tm n1 = h_sub_feed_spine(n.spine(), l2.body, weak(l2.type));
    Assumption pair{AssumpComp{h1, std::move(xs1)}, AssumpComp{h2, std::move(xs2)}};
    if (testing) testing->add({h1, h2});
    // Coinduction: a pair already assumed equal (up to renaming) is taken as equal.
    if (list_mem_modulo(pair, asm_list)) return drain(ctx);
    // Queued as the newest equation, the unfolded bodies are the next to be taken, in ctx
    // itself: they are solved at once, without the round trip through the context.
    const Assump extended = asm_list.push(std::move(pair));
    return compare_unfolded(ctx, m, n, m1, n1, a, asm_list, extended, sig);
  }
  if (def1) {
    const Tm m1 = h_sub_feed_spine(m.spine(), l1.body, weak(l1.type));
    return drain_above(
        queued, [&] { return tm_step(ctx, m1, n, a, asm_list, sig); }, sig);
  }
  if (def2) return tm_step(ctx, n, m, a, asm_list, sig);
  if (h1.sym() != h2.sym()) fail("unif failure: distinct head tm");
  // h1 looked up once more would give l1 again.
  return spine_step(ctx, m.spine(), n.spine(), l1.type, asm_list, sig);
}

// Both lambdas at Pi (x, D, C).
Ctx unify_tm_lambdas(const Ctx& ctx, const Tm& m, const Tm& n, const Tp& a, const Assump& asm_list,
                     const SigPair& sig) {
  const auto common = unify_bnd_tm_tm({m.binder(), m.body()}, {n.binder(), n.body()});
  Id z = std::get<0>(common);
  const Tm& b1 = std::get<1>(common);
  const Tm& b2 = std::get<2>(common);
  const Id& x = a.binder();
  Tp c = a.pi_body();
  if (!z.is_placeholder()) {
    c = rename_in_tp(z, x, c);
  } else if (!x.is_placeholder()) {
    // Neither lambda names its variable but the Pi's body may depend on it: bind a fresh one.
    z = Id::name(nextz());
    c = rename_in_tp(z, x, c);
  }
  const Ctx out = with_new_name(ctx, z, a.domain(), [&](const Ctx& inner) {
    return unify_tm(inner, b1, b2, c, asm_list, sig);
  });
  return drain(out);
}

Ctx unify_tm_cases(const Ctx& ctx, const Tm& m, const Tm& n, const Tp& a, const Assump& asm_list,
                   const SigPair& sig) {
  if (m.is_lam() && n.is_lam()) {
    if (!a.is_pi()) fail(kNoLambdaMatch);
    return unify_tm_lambdas(ctx, m, n, a, asm_list, sig);
  }
  if (m.is_lam()) {
    // A term that is not eta-expanded on the right at a Pi type: expand it, as on the left.
    if (a.is_pi()) return tm_step(ctx, m, eta_expand(n, to_weak(a)), a, asm_list, sig);
    if (n.head().is_gen() && a.is_family_app()) return tm_step(ctx, n, m, a, asm_list, sig);
    fail(kNoLambdaMatch);
  }
  if (n.is_lam()) {
    if (!a.is_pi()) fail(kNoLambdaMatch);
    return tm_step(ctx, eta_expand(m, to_weak(a)), n, a, asm_list, sig);
  }
  if (!a.is_family_app()) fail(kNoLambdaMatch);
  const Id& h1 = m.head();
  const Id& h2 = n.head();
  if (h1.is_placeholder() || h2.is_placeholder()) fail(kPlaceholderHead);
  if (h1.is_name()) {
    if (h2.is_gen()) return tm_step(ctx, n, m, a, asm_list, sig);
    return unify_tm_rigid_rigid(ctx, m, n, a, asm_list, sig);
  }
  if (h2.is_name()) return unify_tm_flex_rigid(ctx, m, n, a, asm_list, sig);
  return unify_tm_flex_flex(ctx, m, n, a, sig);
}

// ----- Type unification, by cases -----

Ctx solve_tp(const Ctx& ctx, const Id& u, const Tp& s) {
  return resolve_metavar(ctx, u.text(), UvarRes::resolved_tp(s));
}

Ctx unify_tp_flex_flex(const Ctx& ctx, const Tp& a, const Tp& b, const SigPair& sig) {
  const Id& u1 = a.head();
  const Id& u2 = b.head();
  const std::vector<Id> p1 = check_spine_is_pattern(ctx, a.spine(), sig);
  const std::vector<Id> p2 = check_spine_is_pattern(ctx, b.spine(), sig);
  const bool same = u1.sym() == u2.sym();
  const std::vector<Id> c = find_common_pattern(same, p1, p2);
  auto [ctx1, w] = new_metavar_tp(ctx);
  const Tp wt = mk_family_app(Id::gen(w), bare(c));
  const Tp s1 = abstract_over_tp(ctx1, p1, wt, sig);
  const Tp s2 = abstract_over_tp(ctx1, p2, wt, sig);
  Ctx ctx2 = solve_tp(ctx1, u1, s1);
  if (!same) ctx2 = solve_tp(ctx2, u2, s2);
  return drain(ctx2);
}

Ctx unify_tp_flex_rigid(const Ctx& ctx, const Tp& a, const Tp& b, const SigPair& sig) {
  const Id& u1 = a.head();
  const Id& h2 = b.head();
  if (occurs_in_tp(u1, b)) fail("unif100: occurs check failure");
  std::uint64_t kept_as = 0;
  // Read only before the next pattern test: the kept variables themselves, most often.
  std::vector<Id> own;
  const std::vector<Id>& p1 = check_spine_is_pattern_in(ctx, a.spine(), sig, own, &kept_as);
  const Lookup k2 = lookup_id(ctx, h2, sig);
  auto [ctx1, ws] = new_metavars_tm(ctx, k2.type, b.spine(), p1, sig);
  const Spine applied = ws.empty() ? Spine() : bare_of_pattern(a.spine(), p1);
  std::vector<Tm> args;
  args.reserve(ws.size());
  for (const std::string& w : ws) args.push_back(mk_head_spine(Id::gen(w), applied));
  // A family without arguments is its own imitation: the solutions of the variables in scope
  // at one type then share that type's node.
  const Tp s = abstract_over_tp(
      ctx1, p1, ws.empty() && b.spine().empty() ? b : mk_family_app(h2, Spine(std::move(args))),
      sig, kept_as);
  note_fed_own_pattern(a.spine(), p1, s);
  Ctx ctx2 = solve_tp(ctx1, u1, s);
  return tp_step(ctx2, h_sub_feed_spine_tp(a.spine(), s), b, sig);
}

// A type metavariable against a Pi type becomes a Pi type of two new metavariables.
Ctx unify_tp_meta_pi(const Ctx& ctx, const Tp& a, const Tp& b, const SigPair& sig) {
  const Id& u1 = a.head();
  // The bodies of a Pi are brought up to date with the solutions that its domains found, so a
  // cyclic equation would no longer fail by solving u1 twice: it would refine u1 forever.
  if (occurs_in_tp(u1, b)) fail("unif100: occurs check failure");
  const std::vector<Id> p1 = check_spine_is_pattern(ctx, a.spine(), sig);
  const Id z = Id::name(nextz());
  auto [ctx1, d] = new_metavar_tp(ctx);
  auto [ctx2, e] = new_metavar_tp(ctx1);
  const Tp p = mk_pi(z, mk_family_app(Id::gen(d), a.spine()),
                     mk_family_app(Id::gen(e), a.spine().append(mk_var(z))));
  Ctx ctx3 = solve_tp(ctx2, u1, abstract_over_tp(ctx2, p1, p, sig));
  return tp_step(ctx3, p, b, sig);
}

// Whether a family head, as looked up, is compared by its spine: neither a definition nor a
// constant with implicit parameters.
bool rigid_family(const Lookup& k) {
  return k.kind != LookupKind::IdRecConstant && !(k.kind == LookupKind::IdConstant && k.count != 0);
}

Ctx unify_tp_rigid_rigid(const Ctx& ctx, const Tp& a, const Tp& b, const SigPair& sig) {
  const Id& h1 = a.head();
  if (h1.sym() != b.head().sym()) fail("unif failure: distinct head tp");
  const std::optional<Lookup> k = find_id(ctx, h1, sig);
  if (!k) fail("unif170: lookup not found");
  if (!rigid_family(*k)) fail("unif169: not implemented ");
  return spine_step(ctx, a.spine(), b.spine(), k->type, Assump(), sig);
}

Ctx unify_tp_pis(const Ctx& ctx, const Tp& a, const Tp& b, const SigPair& sig) {
  const Ctx ctx1 = unify_tp(ctx, a.domain(), b.domain(), sig);
  const auto common = unify_bnd_tp_tp({a.binder(), a.pi_body()}, {b.binder(), b.pi_body()});
  const Id& z = std::get<0>(common);
  // The domains' solutions may concern the bodies, which were built before them.
  const Tp c1n = refresh(ctx1, std::get<1>(common));
  const Tp c2n = refresh(ctx1, std::get<2>(common));
  const Ctx out = with_new_name(ctx1, z, b.domain(),
                                [&](const Ctx& inner) { return unify_tp(inner, c1n, c2n, sig); });
  return drain(out);
}

Ctx unify_tp_cases(const Ctx& ctx, const Tp& a, const Tp& b, const SigPair& sig) {
  switch (a.kind()) {
    case TpKind::Type:
    case TpKind::CoType:
      fail(kPiAtomic);
    case TpKind::FamilyApp: {
      const Id& h1 = a.head();
      if (b.is_type() || b.is_cotype()) fail(kPiAtomic);
      if (b.is_pi()) {
        if (h1.is_gen()) return unify_tp_meta_pi(ctx, a, b, sig);
        fail(kPiAtomic);
      }
      const Id& h2 = b.head();
      if (h1.is_placeholder() || h2.is_placeholder()) fail(kPlaceholderHead);
      if (h1.is_name()) {
        if (h2.is_gen()) return tp_step(ctx, b, a, sig);
        return unify_tp_rigid_rigid(ctx, a, b, sig);
      }
      if (h2.is_name()) return unify_tp_flex_rigid(ctx, a, b, sig);
      return unify_tp_flex_flex(ctx, a, b, sig);
    }
    case TpKind::Pi:
      if (b.is_type() || b.is_cotype()) fail(kPiAtomic);
      if (b.is_pi()) return unify_tp_pis(ctx, a, b, sig);
      if (b.head().is_gen()) return tp_step(ctx, b, a, sig);
      fail(kPiAtomic);
  }
  fail(kPiAtomic);
}

// ----- The calls, as the loop runs them -----
// Each ends by handing its context back; on the way out it leaves its frame to the loop, and on
// a failure it appends its own line.

Ctx tm_step(const Ctx& ctx, const Tm& m, const Tm& n, const Tp& a, const Assump& asm_list,
            const SigPair& sig) {
  stack_guard();
  const std::uint64_t entered = ++entries;
  if constexpr (debug_unif)
    put_line("unify_tm unifying terms " + ds_tm(m) + " and " + ds_tm(n) + " at index " + ds_tp(a) +
             ds_ctx_line(ctx));
  Ctx out;
  try {
    out = unify_tm_cases(ctx, m, n, a, asm_list, sig);
  } catch (Failure& f) {
    f.append(terms_line(ctx, m, n, a));
    throw;
  }
  waiting->frames.emplace_back(entered, ctx, m, n, a);
  return out;
}

// The levels of one spine comparison in a loop. Level j compares the spines without their
// first j arguments, in the context of level j-1 with that level's argument pair queued (every
// pair is queued before any is solved; the drain takes the last first), at the type of level
// j-1 with its LEFT argument substituted. Each level is entered and fails as a call of its own.
Ctx spine_step(const Ctx& ctx, const Spine& sp1, const Spine& sp2, const Tp& t,
               const Assump& asm_list, const SigPair& /*sig*/) {
  stack_guard();
  const std::uint64_t entered = entries + 1;
  // The type of each level.
  Blocks<Tp>& types = waiting->types;
  const std::size_t at = types.size();
  types.emplace_back(t);
  Ctx level_ctx = ctx;
  std::size_t j = 0;
  try {
    for (;; ++j) {
      ++entries;
      const Tp& tj = types[at + j];
      const bool end1 = j >= sp1.size(), end2 = j >= sp2.size();
      if (end1 && end2) {
        if (tj.is_pi()) fail("unify: spine index does not match at index " + ds_tp(tj));
        break;
      }
      if (end1 || end2) fail("unify: spine unequal length");
      if (!tj.is_pi()) fail("unif151: type mismatch");
      const Tp& d = tj.domain();
      Ctx next = level_ctx.push(CtxEntry::eq_tm(sp1[j], sp2[j], d, asm_list));
      ++queued;
      types.emplace_back(h_sub_in_tp(sp1[j], weak(d), tj.binder(), tj.pi_body()));
      level_ctx = std::move(next);
    }
  } catch (Failure& f) {
    append_spine_lines(f, j, level_ctx, sp1, sp2, types, at);
    throw;
  }
  waiting->frames.emplace_back(entered, ctx, sp1, sp2, asm_list, at);
  return drain(level_ctx);
}

Ctx tp_step(const Ctx& ctx, const Tp& a, const Tp& b, const SigPair& sig) {
  stack_guard();
  const std::uint64_t entered = ++entries;
  if constexpr (debug_unif)
    put_line("unify_tp unifying types " + ds_tp(a) + " and " + ds_tp(b) + ds_ctx_line(ctx));
  Ctx out;
  try {
    out = unify_tp_cases(ctx, a, b, sig);
  } catch (Failure& f) {
    f.append(types_line(ctx, a, b));
    throw;
  }
  waiting->frames.emplace_back(entered, ctx, a, b);
  return out;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Common binders.

std::tuple<Id, Tp, Tm> unify_bnd_tp_tm(const std::pair<Id, Tp>& a, const std::pair<Id, Tm>& b) {
  return unify_bnd_generic(a, b, occurs_in_tp, occurs_in_tm, rename_in_tp, rename_in_tm);
}
std::tuple<Id, Tm, Tp> unify_bnd_tm_tp(const std::pair<Id, Tm>& a, const std::pair<Id, Tp>& b) {
  return unify_bnd_generic(a, b, occurs_in_tm, occurs_in_tp, rename_in_tm, rename_in_tp);
}
std::tuple<Id, Tp, Tp> unify_bnd_tp_tp(const std::pair<Id, Tp>& a, const std::pair<Id, Tp>& b) {
  return unify_bnd_generic(a, b, occurs_in_tp, occurs_in_tp, rename_in_tp, rename_in_tp);
}
std::tuple<Id, Tm, Tm> unify_bnd_tm_tm(const std::pair<Id, Tm>& a, const std::pair<Id, Tm>& b) {
  return unify_bnd_generic(a, b, occurs_in_tm, occurs_in_tm, rename_in_tm, rename_in_tm);
}

// ---------------------------------------------------------------------------------------------
// Pattern fragment.

namespace {

// The pattern test. With `leave_kept`, a long pattern that extends the kept one at bindings that
// still read as they were leaves the kept variables where they are: `vars` gets only those after
// them, and the result is the kept list, grown by them. Otherwise the result is `vars`.
const std::vector<Id>& test_pattern(const Ctx& ctx, const Spine& sp, const SigPair& sig,
                                    std::vector<Id>& vars, bool leave_kept,
                                    std::uint64_t* kept_as) {
  if (kept_as) *kept_as = 0;
  return *with_context(
      [&] { return "\n when checking that spine " + ds_spine(sp) + " is a pattern "; },
      [&]() -> const std::vector<Id>* {
        vars.reserve(sp.size());
        constexpr std::size_t kAhead = 16;
        // A long pattern's bindings are kept for the abstraction over it that follows.
        const bool keep = sp.size() >= kAhead;
        Borrowed<const EntryVersion*> at;
        Borrowed<const CtxCell*> cells, fresh;
        // Most long patterns are a metavariable over the variables in scope, applied to what
        // the last one was applied to and a few variables bound since.
        bool in_kept = false;
        const std::size_t reused =
            keep ? reuse_pattern_bindings(ctx, sp, vars, *at, *cells, *fresh, leave_kept, in_kept)
                 : 0;
        // at and cells hold the bindings from here on, and vars the variables from vbase on;
        // the kept ones are those below.
        const std::size_t base = in_kept ? reused : 0;
        const std::size_t vbase = in_kept && leave_kept ? reused : 0;
        for (std::size_t i = reused; i < sp.size(); ++i) {
          // The lookups of a long pattern miss the caches one after another: the next ones
          // are read ahead together.
          if (keep && (i - reused) % kAhead == 0) warm_lookups(sp, i, i + kAhead);
          const Tm& arg = sp[i];
          const Tm c = hered_eta_contract(arg);
          if (!c.head().is_name() || !c.spine().empty())
            fail(
                "spine is not in the pattern fragment (unif51), because some terms are "
                "unification variables or complex");
          const EntryVersion* found = nullptr;
          const CtxCell* cell = nullptr;
          const WeakLookup l =
              lookup_id_weaktp(ctx, c.head(), sig, keep ? &found : nullptr, keep ? &cell : nullptr);
          if (l.kind != LookupKind::IdRegular && l.kind != LookupKind::IdFree)
            fail(
                "spine is not in the pattern fragment (unif51), because at least one term is a "
                "constant or free variables, all free variables must be explicitly bound by a "
                "Pi");
          vars.push_back(c.head());
          if (keep) {
            at->push_back(found);
            cells->push_back(cell);
          }
        }
        auto whole = [&] {
          std::vector<Id> all(kept_pattern_vars().begin(),
                              kept_pattern_vars().begin() + static_cast<std::ptrdiff_t>(vbase));
          all.insert(all.end(), vars.begin(), vars.end());
          return all;
        };
        auto duplicate = [&] {
          return vbase == 0 ? contains_duplicate(vars) : contains_duplicate(whole());
        };
        // The variables taken again are apart; one found since at a binding of the cells on top
        // repeats none of them.
        auto repeats = [&] {
          if (reused == 0 || sp.size() - reused > kSmallList) return duplicate();
          for (std::size_t i = reused; i < sp.size(); ++i) {
            if (std::find(fresh->begin(), fresh->end(), (*cells)[i - base]) == fresh->end())
              return duplicate();
            for (std::size_t j = reused; j < i; ++j)
              if (vars[j - vbase] == vars[i - vbase]) return true;
          }
          return false;
        };
        if (repeats()) fail("unif63: pattern has duplicate");
        std::uint64_t serial = 0;
        if (keep) serial = keep_pattern_bindings(ctx, sp, vars, *at, *cells, reused, base, vbase);
        if (kept_as) *kept_as = serial;
        if (vbase == 0) return &vars;
        // Kept bindings were taken only where they are kept again: the kept list is the pattern.
        assert(serial != 0);
        return &kept_pattern_vars();
      });
}

}  // namespace

std::vector<Id> check_spine_is_pattern(const Ctx& ctx, const Spine& sp, const SigPair& sig,
                                       std::uint64_t* kept_as) {
  std::vector<Id> vars;
  test_pattern(ctx, sp, sig, vars, false, kept_as);
  return vars;
}

const std::vector<Id>& check_spine_is_pattern_in(const Ctx& ctx, const Spine& sp,
                                                 const SigPair& sig, std::vector<Id>& own,
                                                 std::uint64_t* kept_as) {
  return test_pattern(ctx, sp, sig, own, true, kept_as);
}

bool contains_duplicate(const std::vector<Id>& l) {
  if (l.size() <= kSmallList) {
    for (std::size_t i = 0; i < l.size(); ++i)
      for (std::size_t j = i + 1; j < l.size(); ++j)
        if (l[i] == l[j]) return true;
    return false;
  }
  // Long patterns are those of metavariables over every variable in scope: names, each
  // marked on its text's scope count, which no walk holds raised while unification runs
  // (a raised one sends the list to the sort below).
  bool marks_free = true;
  for (const Id& x : l)
    if (!x.is_name() || x.sym().scope() != 0) {
      marks_free = false;
      break;
    }
  if (marks_free) {
    std::size_t marked = 0;
    while (marked < l.size() && l[marked].sym().scope() == 0) l[marked++].sym().scope() = 1;
    for (std::size_t i = 0; i < marked; ++i) l[i].sym().scope() = 0;
    return marked < l.size();
  }
  // Sorted, equal identifiers lie side by side.
  Borrowed<Id> borrowed;
  std::vector<Id>& sorted = *borrowed;
  sorted.assign(l.begin(), l.end());
  std::sort(sorted.begin(), sorted.end(), [](const Id& a, const Id& b) { return id_less(a, b); });
  return std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end();
}

std::vector<Id> find_common_pattern(bool same, const std::vector<Id>& p1,
                                    const std::vector<Id>& p2) {
  // For one metavariable, position i is the same parameter on both sides, so only positions that
  // agree survive: [x, y] and [y, x] give an empty list. For two different ones, any shared
  // variable may be kept wherever it stands, and the same lists give [x, y], in the order of p1.
  std::vector<Id> out;
  if (same) {
    if (p1.size() != p2.size()) fail("same argument with different argument list length");
    for (std::size_t i = 0; i < p1.size(); ++i)
      if (p1[i] == p2[i]) out.push_back(p1[i]);
    return out;
  }
  if (p2.size() <= kSmallList) {
    for (const Id& x : p1)
      if (member(x, p2)) out.push_back(x);
    return out;
  }
  std::unordered_set<Id, IdHash> in2(p2.begin(), p2.end());
  for (const Id& x : p1)
    if (in2.count(x)) out.push_back(x);
  return out;
}

// Tests membership only: order and position do not matter, and an empty l1 is contained in any
// list.
bool is_sublist(const std::vector<Id>& l1, const std::vector<Id>& l2) {
  if (l2.size() <= kSmallList) {
    for (const Id& x : l1)
      if (!member(x, l2)) return false;
    return true;
  }
  std::unordered_set<Id, IdHash> in2(l2.begin(), l2.end());
  for (const Id& x : l1)
    if (!in2.count(x)) return false;
  return true;
}

VarMap check_id_unifiability(const VarMap& m, const Id& x, const Id& y) {
  // An empty optional means that an earlier position has already clashed, and it stays that way; a
  // map with no pairs yet is a different, valid state.
  if (!m) return std::nullopt;
  // Each stored variable stands for one current variable, though two may share the same one:
  // stored [a, b] matches current [c, c], but stored [a, a] does not match [c, d], since a already
  // stands for c.
  for (const auto& [from, to] : *m)
    if (from == x) return to == y ? m : std::nullopt;
  VarMap out = m;
  out->insert(out->begin(), {x, y});
  return out;
}

namespace {
// Extends the map position by position; a length mismatch leaves an argument without a
// partner, so the stored pair does not match.
VarMap match_args(VarMap m, const std::vector<Id>& stored, const std::vector<Id>& current) {
  if (stored.size() != current.size()) return std::nullopt;
  for (std::size_t i = 0; i < stored.size() && m; ++i)
    m = check_id_unifiability(m, stored[i], current[i]);
  return m;
}
}  // namespace

bool list_mem_modulo(const Assumption& a, const Assump& asm_list) {
  const auto& [c1, c2] = a;
  for (const auto& [s1, s2] : asm_list) {
    // The sides are compared in order, so a stored pair (c, d) does not answer a query for (d, c).
    if (s1.head != c1.head || s2.head != c2.head) continue;
    // in_place makes a present but empty map; a default-constructed one would count as a clash and
    // nothing would match. The same map is carried into the right side, so stored (c x, d x) does
    // not match (c y, d z): x cannot stand for both y and z.
    VarMap m = match_args(VarMap(std::in_place), s1.args, c1.args);
    if (match_args(std::move(m), s2.args, c2.args)) return true;
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// Unification. Each public call is a loop of its own.

Ctx unify_tm(const Ctx& ctx, const Tm& m, const Tm& n, const Tp& a, const Assump& asm_list,
             const SigPair& sig) {
  return drain_all([&] { return tm_step(ctx, m, n, a, asm_list, sig); }, sig);
}

Ctx unify_spine(const Ctx& ctx, const Spine& sp1, const Spine& sp2, const Tp& t,
                const Assump& asm_list, const SigPair& sig) {
  return drain_all([&] { return spine_step(ctx, sp1, sp2, t, asm_list, sig); }, sig);
}

Ctx unify_tp(const Ctx& ctx, const Tp& a, const Tp& b, const SigPair& sig) {
  return drain_all([&] { return tp_step(ctx, a, b, sig); }, sig);
}

Ctx find_and_process_first_unif_eq(const std::vector<CtxEntry>& prefix, const Ctx& ctx,
                                   const SigPair& sig) {
  auto first = take_newest(ctx, prefix);
  if (!first) {
    // No equation: the context as it was, behind the prefix.
    Ctx out = ctx;
    for (auto it = prefix.rbegin(); it != prefix.rend(); ++it) out = out.push(*it);
    return out;
  }
  return drain_all([&] { return solve(first->first, *first->second, sig); }, sig);
}

Ctx process_unifications(const Ctx& ctx, const SigPair& sig) {
  return drain_all([&] { return ctx; }, sig);
}

namespace {

// Whether unifying a with b, queued in ctx, is the one equation drained and succeeds at once
// with ctx as it is: one family without arguments on both sides (as most variables' types
// are), whose kind takes none, and nothing else queued. The queue would take the equation off
// again, compare the heads, look the family up and compare the empty spines; no name is drawn.
bool same_bare_family(const Ctx& ctx, const Tp& a, const Tp& b, const SigPair& sig) {
  if (!a.is_family_app() || !b.is_family_app() || !a.spine().empty() || !b.spine().empty())
    return false;
  if (!a.head().is_name() || !b.head().is_name() || a.head().sym() != b.head().sym()) return false;
  if (ctx.newest_equation()) return false;
  const std::optional<Lookup> k = find_id(ctx, a.head(), sig);
  return k && rigid_family(*k) && !k->type.is_pi();
}

}  // namespace

std::pair<Ctx, Tp> request_unify_tp(const Ctx& ctx, const Tp& a, const Tp& b, const SigPair& sig) {
  if (same_bare_family(ctx, a, b, sig)) return {ctx, instantiate_metavar_tp(ctx, a)};
  // The caller may have computed a or b before checking a term solved metavariables in them;
  // queueing them stale would solve those metavariables a second time.
  const Tp a1 = refresh(ctx, a);
  const Tp b1 = refresh(ctx, b);
  const Ctx queued = add_unification_equations_tp(ctx, {{a1, b1}});
  const Ctx drained = process_unifications(queued, sig);
  return {drained, instantiate_metavar_tp(drained, a1)};
}

}  // namespace sigcheck
