#include "typing_context.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <type_traits>
#include <unordered_map>

#include "borrowed.h"
#include "failure.h"
#include "flags.h"
#include "hereditary_substitution.h"
#include "open_table.h"
#include "run.h"
#include "stack.h"
#include "uid.h"

namespace sigcheck {

namespace {

// The jump of a node of a skew-binary list whose next older node is `older`: twice as far as
// older's when older's jump and its jump's jump span equal stretches, otherwise one step. A
// node of a given depth below is then reached in logarithmic time.
template <class T>
T* skew_jump(T* older) {
  if (older && older->jump && older->jump->jump &&
      older->depth - older->jump->depth == older->jump->depth - older->jump->jump->depth)
    return older->jump->jump;
  return older;
}

}  // namespace

// A solution recorded without being substituted into the entries at once: the entries of
// every context that has it take it in when they are read (resolve_metavar says when that gives
// the same). The recorded solutions form a tree: a context's are those on the path from its
// newest one to the root, oldest first, and a context made from it has those and its own.
// `jump` points at an ancestor so that the one of a given depth is reached in logarithmic time
// (skew-binary jumps, as the cells'). The live solutions of one text are linked from the row of
// the text (GenRow), newest first.
struct Solved : Node {
  Solved(Rc<Node> p, Sym text, UvarRes r, TermNames n);
  ~Solved();
  Solved(const Solved&) = delete;
  Solved& operator=(const Solved&) = delete;
  Solved* parent() const { return static_cast<Solved*>(parent_node.get()); }
  const Rc<Node> parent_node;
  Solved* jump;
  std::uint32_t depth;
  const Sym u;
  const UvarRes res;
  const TermNames names;  // the solution's, as a substitution sees them
  // The weak type of a term solution's type, and the names of that type, made when first
  // needed.
  mutable std::optional<WeakTp> weak;
  mutable std::optional<TermNames> type_names;
  Solved* older_same = nullptr;
  Solved* newer_same = nullptr;
};

Solved::Solved(Rc<Node> p, Sym text, UvarRes r, TermNames n)
    : Node(NodeKind::Solved),
      parent_node(std::move(p)),
      u(text),
      res(std::move(r)),
      names(std::move(n)) {
  Solved* older = parent();
  depth = older ? older->depth + 1 : 1;
  jump = skew_jump(older);
  names.for_each_name([](Sym s) { ++s.in_solutions(); });
  ++run_state.recorded_solutions;
  GenRow& row = GenNumbers::row(GenNumbers::of(u));
  older_same = row.solutions;
  if (older_same) older_same->newer_same = this;
  row.solutions = this;
}

Solved::~Solved() {
  names.for_each_name([](Sym s) { --s.in_solutions(); });
  --run_state.recorded_solutions;
  if (older_same) older_same->newer_same = newer_same;
  if (newer_same)
    newer_same->older_same = older_same;
  else
    GenNumbers::row(GenNumbers::find(u)).solutions = older_same;
}

namespace {

Solved* solved_of(const Rc<Node>& n) { return static_cast<Solved*>(n.get()); }

// Whether a is l or one of its ancestors (null stands for the root, which is every node's).
bool on_path(const Solved* l, const Solved* a) {
  if (!a) return true;
  if (!l || l->depth < a->depth) return false;
  while (l->depth > a->depth) l = l->jump->depth >= a->depth ? l->jump : l->parent();
  return l == a;
}

}  // namespace

// An entry's value as of some recorded solution, with the names of its terms, worked out when
// first asked for. It holds for every solution from `at` to `checked` (its descendant or
// itself): none of those in between changes it.
struct EntryVersion {
  EntryVersion(CtxEntry&& e, const Rc<Node>& a) : entry(std::move(e)), at(a), checked(a) {}
  mutable std::optional<TermNames> names;
  // The variable of a binding at a type that is no Pi type, as a term (var_term).
  mutable Tm var_term;
  // The weak form of the entry's type, once a lookup asked for it.
  mutable WeakTp weak;
  const CtxEntry entry;
  const Rc<Node> at;
  mutable Rc<Node> checked;
};

// An entry: its value as pushed, at the context's newest solution then, and the values it took
// since, made as they were read. Cells that hold the same entry share one: a context rebuilt
// above a changed entry re-links the entries that stay, and copies none. A version, once made,
// stays while the box does, so an entry read stays valid.
struct EntryBox : Node {
  EntryBox(CtxEntry&& e, const Rc<Node>& at) : Node(NodeKind::EntryBox), first(std::move(e), at) {}
  EntryVersion first;
  // RunState::metavars_made when the entry was made: it mentions no metavariable made later,
  // and neither does a version made of it without recorded solutions.
  const std::uint64_t born = run_state.metavars_made;
  mutable std::unique_ptr<std::vector<std::unique_ptr<EntryVersion>>> later;
  const EntryVersion& newest() const { return later && !later->empty() ? *later->back() : first; }
};

// One cell of the context list. Besides its entry and the older cells, a cell points at the
// nearest cell, itself or older, holding a binding (CtxRegular or CtxFree), a variable in scope
// (a CtxRegular of a Name, or a CtxFree), a CtxFree, a solved CtxUvar entry and a queued
// equation, so that lookups, the collections of variables, instantiation and unification skip
// the entries they do not look at. These pointers stay valid as long as the cell does: they
// point into its own tail.
//
// For lookups: `bound` is the or of the bloom bits of the texts of every binding at or below
// the cell, so a walk stops where no older binding can match; `var_bound` the same for the
// variables alone, which is all that a search for a text that no metavariable has needs. A
// binding cell counts itself in its text's row of the binding table while it lives, and the
// live binding cells of one text form a list, newest first, from the row's `newest` through
// `older_same` (with `newer_same` back).
// `depth` counts the cells at or below, and `jump` points at an older cell so that the cell of
// a given depth below is reached in logarithmic time (skew-binary jumps): a text that only one
// live cell binds is found by asking whether that cell lies below.
struct CtxCell : Node {
  CtxCell(Rc<EntryBox> b, Rc<CtxCell> n);
  ~CtxCell();
  CtxCell(const CtxCell&) = delete;
  CtxCell& operator=(const CtxCell&) = delete;
  const Rc<EntryBox> box;
  const Rc<CtxCell> next;
  CtxCell* binding;
  CtxCell* var;
  CtxCell* free;
  CtxCell* solved;    // as pushed: an entry solved later is found through the context's solutions
  CtxCell* uvar;      // the nearest CtxUvar entry
  CtxCell* equation;  // the nearest queued equation at or below this cell
  CtxCell* jump;
  // Binding cells: the live ones of the same text; CtxUvar cells likewise, from the text's
  // GenRow.
  CtxCell* older_same = nullptr;
  CtxCell* newer_same = nullptr;
  std::uint64_t bound;
  std::uint64_t var_bound;
  std::uint32_t depth;
  // The newest `born` of the entries at or below this cell.
  std::uint64_t max_born;
  // Copied from a CtxUvar entry, so that a solution's pass finds the metavariable's own entry,
  // and passes over unsolved ones, without reading the entries.
  bool is_uvar;
  bool listed = false;  // a CtxUvar cell in the list of its text's GenRow
  // Named by a listing of variables or a pattern's bindings (run_state), which forget it when
  // it goes.
  mutable bool watched = false;
  Sym uvar_text;
};

namespace {

// The binding table (run.h) of the run.
BindingTable& bindings = run_state.bindings;

}  // namespace

namespace detail {
void destroy_assump(Node* n) { destroy_as<AssumpCell>(n); }
void destroy_solved(Node* n) { destroy_as<Solved>(n); }
void destroy_entry_box(Node* n) { destroy_as<EntryBox>(n); }
void destroy_ctx_cell(Node* n) { destroy_as<CtxCell>(n); }
}  // namespace detail

// A context's first cell and newest solution, and the context that a cell heads. Cells are
// never changed once built (but for the links between the cells of one text, which their
// constructors and destructors keep), so walks pass plain pointers; a cell met while walking a
// context is kept alive by that context, so taking a new reference to it is safe.
struct CtxAccess {
  static CtxCell* top(const Ctx& ctx) { return static_cast<CtxCell*>(ctx.cell_.get()); }
  static Solved* log(const Ctx& ctx) { return solved_of(ctx.log_); }
  static const Rc<Node>& log_handle(const Ctx& ctx) { return ctx.log_; }
  static Ctx of(CtxCell* c, const Rc<Node>& log) { return Ctx(Rc<Node>(c), log); }
  // The same entries with one more solution.
  static Ctx with_log(const Ctx& ctx, Rc<Node> log) { return Ctx(ctx.cell_, std::move(log)); }
  // A new context with the entry of box in front of ctx.
  static Ctx push(const Ctx& ctx, Rc<EntryBox> box) {
    return of(new CtxCell(std::move(box), Rc<CtxCell>(top(ctx))), ctx.log_);
  }
};

namespace {

bool is_binding(EntryKind k) { return k == EntryKind::CtxRegular || k == EntryKind::CtxFree; }

// The text that a binding entry binds.
Sym binding_text(const CtxEntry& e) { return e.kind == EntryKind::CtxFree ? e.text : e.id.sym(); }

// The binding chain: from a cell's nearest binding, the one older than that.
CtxCell* next_binding(CtxCell* c) { return c->next ? c->next->binding : nullptr; }

const EntryVersion& version_at(const EntryBox& b, Solved* l);

// The entry of a cell as a context with the newest solution l reads it.
const CtxEntry& entry_at(const CtxCell* c, Solved* l) { return version_at(*c->box.get(), l).entry; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Cells and contexts. What a cell knows of its entry (kind, identifier, text) no solution
// changes, so it is taken from the entry as pushed.

CtxCell::CtxCell(Rc<EntryBox> b, Rc<CtxCell> n)
    : Node(NodeKind::CtxCell), box(std::move(b)), next(std::move(n)) {
  const CtxEntry& entry = box->first.entry;
  CtxCell* older = next.get();
  is_uvar = entry.kind == EntryKind::CtxUvar;
  if (is_uvar) uvar_text = entry.text;
  const bool is_var = entry.kind == EntryKind::CtxFree ||
                      (entry.kind == EntryKind::CtxRegular && entry.id.is_name());
  const bool is_solved = entry.kind == EntryKind::CtxUvar && entry.res.is_resolved();
  binding = is_binding(entry.kind) ? this : older ? older->binding : nullptr;
  var = is_var ? this : older ? older->var : nullptr;
  free = entry.kind == EntryKind::CtxFree ? this : older ? older->free : nullptr;
  solved = is_solved ? this : older ? older->solved : nullptr;
  uvar = is_uvar ? this : older ? older->uvar : nullptr;
  const bool is_equation = entry.kind == EntryKind::CtxEqTp || entry.kind == EntryKind::CtxEqTm;
  equation = is_equation ? this : older ? older->equation : nullptr;
  depth = older ? older->depth + 1 : 1;
  max_born = older ? std::max(older->max_born, box->born) : box->born;
  jump = skew_jump(older);
  bound = older ? older->bound : 0;
  var_bound = older ? older->var_bound : 0;
  if (is_binding(entry.kind)) {
    const Sym s = binding_text(entry);
    bound |= s.bloom();
    if (is_var) var_bound |= s.bloom();
    TextBindings& row = bindings.of(s);
    ++row.live;
    if (!is_var) ++row.gen;
    older_same = row.newest;
    if (older_same) older_same->newer_same = this;
    row.newest = this;
  } else if (is_uvar) {
    const std::uint32_t n = GenNumbers::find(uvar_text);
    listed = n != GenNumbers::kNone && GenNumbers::row(n).tracked;
    if (listed) {
      GenRow& row = GenNumbers::row(n);
      older_same = row.uvar_cells;
      if (older_same) older_same->newer_same = this;
      row.uvar_cells = this;
    }
  }
}

CtxCell::~CtxCell() {
  detail::DepthIndex& ix = run_state.depth_index;
  if (ix.top == this) ix.top = nullptr;
  if (run_state.bound_nowhere.solved == this) run_state.bound_nowhere.solved = nullptr;
  if (watched) {
    for (detail::VarListing& listing : run_state.var_listing)
      if (listing.top == this) listing.top = nullptr;
    if (run_state.pattern_bindings.top == this) {
      run_state.pattern_bindings.top = nullptr;
      run_state.pattern_bindings.types.clear();
      run_state.pattern_bindings.chain = detail::PatternChain();
    }
    if (run_state.pattern_bindings.anchor == this) run_state.pattern_bindings.anchor = nullptr;
  }
  if (depth < ix.alive && ix.cells[depth] == this) ix.alive = depth;
  const CtxEntry& entry = box->first.entry;
  if (is_uvar) {
    if (!listed) return;
    if (older_same) older_same->newer_same = newer_same;
    if (newer_same)
      newer_same->older_same = older_same;
    else
      GenNumbers::row(GenNumbers::find(uvar_text)).uvar_cells = older_same;
    return;
  }
  if (!is_binding(entry.kind)) return;
  const Sym s = binding_text(entry);
  TextBindings& row = bindings.made(s);
  --row.live;
  if (entry.kind == EntryKind::CtxRegular && !entry.id.is_name()) --row.gen;
  if (older_same) older_same->newer_same = newer_same;
  if (newer_same)
    newer_same->older_same = older_same;
  else
    row.newest = older_same;
}

const CtxEntry& Ctx::front() const {
  return entry_at(CtxAccess::top(*this), CtxAccess::log(*this));
}
Ctx Ctx::rest() const { return CtxAccess::of(CtxAccess::top(*this)->next.get(), log_); }
Ctx Ctx::push(CtxEntry e) const {
  return CtxAccess::push(*this, Rc<EntryBox>(new EntryBox(std::move(e), log_)));
}

std::vector<const CtxEntry*> Ctx::entries() const {
  std::vector<const CtxEntry*> out;
  Solved* l = CtxAccess::log(*this);
  for (const CtxCell* c = CtxAccess::top(*this); c; c = c->next.get())
    out.push_back(&entry_at(c, l));
  return out;
}

const CtxEntry* Ctx::newest_equation() const {
  const CtxCell* c = CtxAccess::top(*this);
  return c && c->equation ? &entry_at(c->equation, CtxAccess::log(*this)) : nullptr;
}

CtxEntry CtxEntry::regular(Id x, Tp a) {
  CtxEntry e;
  e.kind = EntryKind::CtxRegular;
  e.id = std::move(x);
  e.tp = std::move(a);
  return e;
}

CtxEntry CtxEntry::free(Sym s, Tp a) {
  CtxEntry e;
  e.kind = EntryKind::CtxFree;
  e.text = s;
  e.tp = std::move(a);
  return e;
}

CtxEntry CtxEntry::uvar(Sym u, UvarSort k, UvarRes r) {
  CtxEntry e;
  e.kind = EntryKind::CtxUvar;
  e.text = u;
  e.sort = k;
  e.res = std::move(r);
  return e;
}

CtxEntry CtxEntry::eq_tp(Tp a, Tp b) {
  CtxEntry e;
  e.kind = EntryKind::CtxEqTp;
  e.tp = std::move(a);
  e.tp2 = std::move(b);
  return e;
}

CtxEntry CtxEntry::eq_tm(Tm m, Tm n, Tp a, Assump l) {
  CtxEntry e;
  e.kind = EntryKind::CtxEqTm;
  e.tm = std::move(m);
  e.tm2 = std::move(n);
  e.tp = std::move(a);
  e.assump = std::move(l);
  return e;
}

// ---------------------------------------------------------------------------------------------
// Structural equality; only the fields that the kind uses are compared (the others are empty
// handles).

bool operator==(const UvarRes& a, const UvarRes& b) {
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case UvarRes::Kind::Unresolved:
      return true;
    case UvarRes::Kind::ResolvedTp:
      return a.tp == b.tp;
    case UvarRes::Kind::ResolvedTm:
      return a.tm == b.tm && a.tp == b.tp;
  }
  return false;
}

bool operator==(const AssumpComp& a, const AssumpComp& b) {
  return a.head == b.head && a.args == b.args;
}

Assump::Assump(std::initializer_list<Assumption> items) {
  for (auto it = items.end(); it != items.begin();) *this = push(*--it);
}

Assump Assump::push(Assumption a) const {
  return Assump(Rc<AssumpCell>(new AssumpCell(std::move(a), cell_)));
}

std::size_t Assump::size() const {
  std::size_t n = 0;
  for (const AssumpCell* c = cell_.get(); c; c = c->next.get()) ++n;
  return n;
}

bool operator==(const Assump& a, const Assump& b) {
  auto i = a.begin(), j = b.begin();
  for (; i != a.end() && j != b.end(); ++i, ++j) {
    if (i == j) return true;  // the same cells from here on
    if (!(*i == *j)) return false;
  }
  return i == a.end() && j == b.end();
}

bool operator==(const CtxEntry& a, const CtxEntry& b) {
  if (&a == &b) return true;
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case EntryKind::CtxRegular:
      return a.id == b.id && a.tp == b.tp;
    case EntryKind::CtxFree:
      return a.text == b.text && a.tp == b.tp;
    case EntryKind::CtxUvar:
      return a.text == b.text && a.sort == b.sort && a.res == b.res;
    case EntryKind::CtxEqTp:
      return a.tp == b.tp && a.tp2 == b.tp2;
    case EntryKind::CtxEqTm:
      return a.tm == b.tm && a.tm2 == b.tm2 && a.tp == b.tp && a.assump == b.assump;
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// Creating metavariables.

namespace {

// A new metavariable's text, with a row that tracks its applications and cells from now on.
Sym new_metavar_text(const std::string& u) {
  const Sym s = Sym::intern(u);
  GenRow& row = GenNumbers::row(GenNumbers::of(s));
  ++run_state.metavars_made;
  // A text met before, which a fresh name is not, is never taken as tracked.
  if (row.uses == 0 && !row.uvar_cells && !row.solutions) {
    row.tracked = true;
    row.made = run_state.metavars_made;
  }
  return s;
}

}  // namespace

std::pair<Ctx, std::string> new_metavar_tp(const Ctx& ctx) {
  std::string u = nextu();
  const Sym s = new_metavar_text(u);
  return {ctx.push(CtxEntry::uvar(s, UvarSort::UvarTp, UvarRes::unresolved())), u};
}

std::pair<Ctx, std::string> new_metavar_tm(const Ctx& ctx, const Tp& a) {
  std::string u = nextu();
  const Sym s = new_metavar_text(u);
  Ctx c = ctx.push(CtxEntry::uvar(s, UvarSort::UvarTm, UvarRes::unresolved()));
  return {c.push(CtxEntry::regular(Id::gen(s), a)), u};
}

// ---------------------------------------------------------------------------------------------
// Lookups.

namespace {

// The cell of the given depth at or below c, which must be at least that deep.
CtxCell* at_depth(CtxCell* c, std::uint32_t d) {
  while (c->depth > d) c = c->jump->depth >= d ? c->jump : c->next.get();
  return c;
}

// The same below top, reached from `from` (top or a cell below it, at least d deep). A context
// asked about again and again, as when a metavariable over every variable in scope is checked,
// fed and abstracted one variable at a time, has its cells listed by depth once it was asked
// about an eighth of them: each question is then answered at once.
[[gnu::always_inline]] inline CtxCell* at_depth_of(CtxCell* top, CtxCell* from, std::uint32_t d) {
  constexpr std::uint32_t kIndexed = 64;
  detail::DepthIndex& ix = run_state.depth_index;
  // Lists the cells from top down to `below` (exclusive; null for all of them).
  auto list = [&](const CtxCell* below) {
    ix.cells.resize(top->depth + 1);
    for (CtxCell* c = top; c != below; c = c->next.get()) ix.cells[c->depth] = c;
    ix.alive = top->depth + 1;
  };
  if (ix.top != top) {
    if (top->depth < kIndexed) return at_depth(from, d);
    // A context that shares all but a few of its newest cells with the one listed (the next
    // hole's, a few cells more; the one a solution rebuilt above its metavariable): a shared
    // cell is one listed at its depth and alive, and only the cells above it are listed anew.
    const CtxCell* shared = nullptr;
    if (ix.built) {
      std::uint32_t steps = top->depth / 8;
      for (const CtxCell* c = top; c && steps > 0; c = c->next.get(), --steps)
        if (c->depth < ix.alive && ix.cells[c->depth] == c) {
          shared = c;
          break;
        }
    }
    ix.top = top;
    if (shared) {
      list(shared);
    } else {
      ix.asked = 0;
      ix.built = false;
    }
  }
  if (!ix.built) {
    if (++ix.asked * 8 < top->depth) return at_depth(from, d);
    list(nullptr);
    ix.built = true;
  }
  return static_cast<CtxCell*>(ix.cells[d]);
}

// The newest binding whose text is s, or null. Lookups compare texts only: a Name finds a
// metavariable's type entry and a Gen finds a bound variable. A text that no live cell binds
// is not looked for, and the walk stops at the first cell below which no binding can have it.
//
// `finger`, when given, is a cell of this context known to lie in it (or null): a cell below it
// is reached from it rather than from the top, and a cell found becomes the finger. A run of
// lookups that goes from newer bindings to older ones, as abstraction over the variables in
// scope does, takes a few steps each.
const EntryVersion* find_binding_version(const Ctx& ctx, Sym s, CtxCell** finger = nullptr,
                                         CtxCell** cell = nullptr) {
  const TextBindings* row = bindings.find(s);
  if (!row || row->live == 0) return nullptr;
  // The live cells that bind s, newest first. Every cell above another in a list was made
  // after it, so the newest of them that lies in this context is the answer; when all have
  // been asked, none lies here. Past a few, the context is walked instead.
  constexpr int kAsk = 8;
  CtxCell* top = CtxAccess::top(ctx);
  if (!top) return nullptr;
  Solved* l = CtxAccess::log(ctx);
  int asked = 0;
  for (CtxCell* c = row->newest; c; c = c->older_same) {
    if (++asked > kAsk) break;
    if (top->depth >= c->depth) {
      CtxCell* from = finger && *finger && (*finger)->depth >= c->depth ? *finger : top;
      if (at_depth_of(top, from, c->depth) == c) {
        if (finger) *finger = c;
        if (cell) *cell = c;
        return &version_at(*c->box.get(), l);
      }
    }
    if (!c->older_same) return nullptr;
  }
  const std::uint64_t bit = s.bloom();
  if (row->gen == 0) {
    // No metavariable's entry has this text: only the variables can match, and the walk
    // passes over the metavariables' entries, which a check makes by the hundred.
    for (CtxCell* c = top->var; c && (c->var_bound & bit) == bit;
         c = c->next ? c->next->var : nullptr) {
      if (binding_text(c->box->first.entry) == s) {
        if (cell) *cell = c;
        return &version_at(*c->box.get(), l);
      }
    }
    return nullptr;
  }
  for (CtxCell* c = top->binding; c && (c->bound & bit) == bit; c = next_binding(c)) {
    if (binding_text(c->box->first.entry) == s) {
      if (cell) *cell = c;
      return &version_at(*c->box.get(), l);
    }
  }
  return nullptr;
}

// The entry of find_binding_version.
const CtxEntry* find_binding(const Ctx& ctx, Sym s, CtxCell** finger = nullptr) {
  const EntryVersion* v = find_binding_version(ctx, s, finger);
  return v ? &v->entry : nullptr;
}

Lookup dec_lookup(const Dec& d) {
  if (d.is_def()) return Lookup{d.type, LookupKind::IdRecConstant, 0, *d.body};
  return Lookup{d.type, LookupKind::IdConstant, *d.n_implicit, Tm()};
}

}  // namespace

std::uint32_t live_bindings(Sym s) {
  const TextBindings* row = bindings.find(s);
  return row ? row->live : 0;
}

namespace {

// find_id, through find_binding's finger.
std::optional<Lookup> find_id_near(const Ctx& ctx, const Id& x, const SigPair& sig,
                                   CtxCell** finger) {
  if (const CtxEntry* e = find_binding(ctx, x.sym(), finger)) {
    if (e->kind == EntryKind::CtxFree) return Lookup{e->tp, LookupKind::IdFree, 0, Tm()};
    return Lookup{e->tp, e->id.is_gen() ? LookupKind::IdUvar : LookupKind::IdRegular, 0, Tm()};
  }
  return find_id_sig_local(x.sym(), sig);
}

}  // namespace

std::optional<Lookup> find_id(const Ctx& ctx, const Id& x, const SigPair& sig) {
  return find_id_near(ctx, x, sig, nullptr);
}

void warm_lookups(const Spine& sp, std::size_t from, std::size_t to) {
  constexpr std::size_t kBatch = 16;
  to = std::min(to, sp.size());
  if (from >= to || to - from > kBatch) return;
  const std::size_t n = to - from;
  std::array<Sym, kBatch> texts;
  std::array<const TextBindings*, kBatch> rows{};
  for (std::size_t k = 0; k < n; ++k) __builtin_prefetch(sp[from + k].node());
  for (std::size_t k = 0; k < n; ++k) {
    const Tm& a = sp[from + k];
    texts[k] = a.is_head_spine() ? a.head().sym() : Sym();
  }
  for (std::size_t k = 0; k < n; ++k) {
    rows[k] = bindings.find(texts[k]);
    if (rows[k]) __builtin_prefetch(rows[k]);
  }
  for (std::size_t k = 0; k < n; ++k)
    if (rows[k] && rows[k]->newest) __builtin_prefetch(rows[k]->newest);
}

namespace {

// The definition of find_id_sig_global, or null.
const Dec* global_def(const Sym& s, std::span<const Dec> global, const SigIndex* index) {
  auto i = scan_global_sig(s, global, index);
  if (!i) return nullptr;
  const Dec& d = global[*i];
  // During the first pass a definition's count is still absent: its body is unchecked.
  if (d.n_implicit != 0)
    fail(
        "definitions can only be forward referenced in defintiion body, encoutered \n"
        "              a definition with same name but is unchecked. ");
  return &d;
}

}  // namespace

std::optional<Lookup> find_id_sig_local(const Sym& s, const SigPair& sig) {
  SigPair::Last& last = sig.last;
  if (!last.valid || last.text != s) {
    const Dec* found = nullptr;
    if (auto i = scan_local_sig(s, sig.local, sig.local_index))
      found = &sig.local[*i];
    else
      found = global_def(s, sig.global, sig.global_index);
    last = SigPair::Last{s, found, true};
  }
  if (!last.found) return std::nullopt;
  return dec_lookup(*last.found);
}

std::optional<Lookup> find_id_sig_global(const Sym& s, std::span<const Dec> global,
                                         const SigIndex* index) {
  const Dec* d = global_def(s, global, index);
  if (!d) return std::nullopt;
  return dec_lookup(*d);
}

Lookup lookup_id(const Ctx& ctx, const Id& x, const SigPair& sig) {
  if (auto r = find_id(ctx, x, sig)) return *r;
  fail("tcc85: lookup not found\n when looking up " + ds_id(x) + " in context " + ds_ctx_line(ctx));
}

WeakLookup lookup_id_weaktp(const Ctx& ctx, const Id& x, const SigPair& sig,
                            const EntryVersion** at, const CtxCell** cell) {
  // Unlike find_id, a metavariable's type entry counts as a plain binding here.
  CtxCell* found = nullptr;
  if (const EntryVersion* v =
          find_binding_version(ctx, x.sym(), nullptr, cell ? &found : nullptr)) {
    if (at) *at = v;
    if (cell) *cell = found;
    const CtxEntry* e = &v->entry;
    // Patterns look their variables up again at every equation: the weak type is kept with the
    // version (a type without one fails each time, as it is not kept).
    if (!v->weak.node()) v->weak = to_weak(e->tp);
    return WeakLookup{v->weak,
                      e->kind == EntryKind::CtxFree ? LookupKind::IdFree : LookupKind::IdRegular, 0,
                      Tm()};
  }
  if (auto r = find_id_sig_local(x.sym(), sig))
    return WeakLookup{to_weak(r->type), r->kind, r->count, r->body};
  fail("tcc88: lookup not found when looking up " + ds_id(x));
}

namespace {

// ctx without its cell `gone`: the entries newer than it linked again, oldest first, onto the
// ones below it (shared, not copied). Mostly a few, linked from a small array.
Ctx without_cell(const Ctx& ctx, CtxCell* gone) {
  CtxCell* top = CtxAccess::top(ctx);
  Ctx out = CtxAccess::of(gone->next.get(), CtxAccess::log_handle(ctx));
  auto relink = [&](auto& newer) {
    std::size_t n = 0;
    for (CtxCell* c = top; c != gone; c = c->next.get()) newer[n++] = c;
    while (n > 0) out = CtxAccess::push(out, newer[--n]->box);
  };
  const std::uint32_t above = top->depth - gone->depth;
  if (above <= 16) {
    std::array<CtxCell*, 16> newer;
    relink(newer);
  } else {
    Borrowed<CtxCell*> newer;
    newer->resize(above);
    relink(*newer);
  }
  return out;
}

}  // namespace

Ctx remove_first_name(const Ctx& ctx, const Id& x) {
  for (CtxCell* c = CtxAccess::top(ctx); c; c = c->next.get()) {
    const CtxEntry& e = c->box->first.entry;
    if (e.kind == EntryKind::CtxRegular && e.id == x) return without_cell(ctx, c);
  }
  return ctx;
}

Ctx remove_first_names(const Ctx& ctx, std::span<const Id> xs) {
  if (xs.empty()) return ctx;
  if (xs.size() == 1) return remove_first_name(ctx, xs[0]);
  // Removing one binding moves no other, so the removals in turn take, for each identifier,
  // as many of its newest bindings as it is listed: in any order, in one walk from the top.
  std::unordered_map<Id, std::size_t, IdHash> left;
  std::uint64_t bloom = 0;
  for (const Id& x : xs) {
    ++left[x];
    bloom |= x.sym().bloom();
  }
  std::size_t to_find = xs.size();
  Borrowed<CtxCell*> kept;  // the cells above the deepest one gone that stay, newest first
  CtxCell* deepest = nullptr;
  for (CtxCell* c = CtxAccess::top(ctx); c && to_find > 0; c = c->next.get()) {
    const CtxEntry& e = c->box->first.entry;
    if (e.kind == EntryKind::CtxRegular && (e.id.sym().bloom() & ~bloom) == 0) {
      auto it = left.find(e.id);
      if (it != left.end() && it->second > 0) {
        --it->second;
        --to_find;
        deepest = c;
        continue;
      }
    }
    kept->push_back(c);
  }
  if (!deepest) return ctx;
  // Cells passed below the deepest one gone stay where they are.
  while (!kept->empty() && kept->back()->depth < deepest->depth) kept->pop_back();
  Ctx out = CtxAccess::of(deepest->next.get(), CtxAccess::log_handle(ctx));
  for (auto it = kept->rbegin(); it != kept->rend(); ++it) out = CtxAccess::push(out, (*it)->box);
  return out;
}

std::optional<std::pair<Ctx, const CtxEntry*>> take_newest_equation(const Ctx& ctx) {
  // Every cell knows the nearest equation, so a context without one is not walked.
  CtxCell* top = CtxAccess::top(ctx);
  if (!top || !top->equation) return std::nullopt;
  CtxCell* eq = top->equation;
  return std::pair<Ctx, const CtxEntry*>{without_cell(ctx, eq), &entry_at(eq, CtxAccess::log(ctx))};
}

bool starts_non_lowercase(const std::string& s) {
  return !s.empty() && !(s[0] >= 'a' && s[0] <= 'z');
}

Resolved resolve_id(const Ctx& ctx, const Id& x, const SigPair& sig) {
  if (x.is_gen()) return Resolved{ctx, x, find_id(ctx, x, sig)};
  if (auto r = find_id(ctx, x, sig)) return Resolved{ctx, x, r};
  const std::string& s = x.text();
  if (!starts_non_lowercase(s)) fail("tcc68: name " + s + " not found in context");
  // A new implicit free variable, typed by a new type metavariable applied to every free
  // variable met before it.
  auto [ctx1, u] = new_metavar_tp(ctx);
  Tp t = mk_family_app(Id::gen(u), all_free_var_terms(ctx1));
  return Resolved{ctx1.push(CtxEntry::free(x.sym(), t)), x, Lookup{t, LookupKind::IdFree, 0, Tm()}};
}

namespace {

// The variables on one of a cell's chains (`var` or `free`, listing 0 or 1 of the run's),
// oldest first. Without recorded solutions an entry reads as pushed, so a chain whose older
// part was listed last lists only its cells above that part: the next hole's or the next free
// variable's context is mostly the last one with a few cells on top.
const std::vector<VarInScope>& vars_on(const Ctx& ctx, CtxCell* CtxCell::*chain, int listing) {
  Solved* l = CtxAccess::log(ctx);
  CtxCell* top = CtxAccess::top(ctx);
  CtxCell* first = top ? top->*chain : nullptr;
  auto older = [&](CtxCell* c) { return c->next ? c->next.get()->*chain : nullptr; };
  auto var_of = [&](CtxCell* c) {
    const EntryVersion& v = version_at(*c->box.get(), l);
    const CtxEntry& e = v.entry;
    return VarInScope{e.kind == EntryKind::CtxFree ? Id::name(e.text) : e.id, &e.tp, &v};
  };
  detail::VarListing& last = run_state.var_listing[listing];
  if (!l && last.top && first) {
    // The cells above the part listed, newest first: a few at most, else the whole is listed.
    constexpr std::size_t kFew = 16;
    std::array<CtxCell*, kFew> newer;
    std::size_t n = 0;
    CtxCell* c = first;
    const std::uint32_t below = static_cast<const CtxCell*>(last.top)->depth;
    for (; c && c != last.top && c->depth > below && n < kFew; c = older(c)) newer[n++] = c;
    if (c == last.top) {
      while (n > 0) last.vars.push_back(var_of(newer[--n]));
      last.top = first;
      first->watched = true;
      return last.vars;
    }
  }
  last.vars.clear();
  last.terms = Spine();
  for (CtxCell* c = first; c; c = older(c)) last.vars.push_back(var_of(c));
  std::reverse(last.vars.begin(), last.vars.end());
  // Read with recorded solutions, the listing holds for this context alone.
  last.top = l ? nullptr : first;
  if (first) first->watched = true;
  return last.vars;
}

// var_term of every variable listed, in order, as a spine. The terms listed before, made once,
// are the run's spine of them: it is extended in place while the variables' terms are made
// once too, and the rest (from the first variable of a Pi type on) is copied after it.
Spine var_terms_of(int listing) {
  detail::VarListing& last = run_state.var_listing[listing];
  const std::vector<VarInScope>& vars = last.vars;
  Spine shared = last.terms.size() <= vars.size() ? last.terms : Spine();
  std::vector<Tm> rest;
  for (std::size_t i = shared.size(); i < vars.size(); ++i) {
    if (i + 8 < vars.size()) __builtin_prefetch(vars[i + 8].version);
    Tm t = var_term(vars[i]);
    if (rest.empty() && vars[i].version->var_term.node())
      shared = shared.extended(t);
    else
      rest.push_back(std::move(t));
  }
  last.terms = shared;
  if (rest.empty()) return shared;
  std::vector<Tm> all(shared.begin(), shared.end());
  all.insert(all.end(), std::make_move_iterator(rest.begin()), std::make_move_iterator(rest.end()));
  return Spine(std::move(all));
}

}  // namespace

const std::vector<VarInScope>& collect_all_vars(const Ctx& ctx) {
  return vars_on(ctx, &CtxCell::var, 0);
}
const std::vector<VarInScope>& collect_all_free_vars(const Ctx& ctx) {
  return vars_on(ctx, &CtxCell::free, 1);
}
Spine all_var_terms(const Ctx& ctx) {
  vars_on(ctx, &CtxCell::var, 0);
  return var_terms_of(0);
}
Spine all_free_var_terms(const Ctx& ctx) {
  vars_on(ctx, &CtxCell::free, 1);
  return var_terms_of(1);
}

Tm var_term(const VarInScope& v) {
  if (v.version->var_term.node()) return v.version->var_term;
  const WeakTp w = to_weak(*v.tp);
  Tm t = eta_expand(mk_var(v.id), w);
  // An arrow's expansion draws fresh binders, which every expansion must draw again.
  if (!w.is_arrow()) v.version->var_term = t;
  return t;
}

std::uint64_t keep_pattern_bindings(const Ctx& ctx, const Spine& sp, const std::vector<Id>& vars,
                                    const std::vector<const EntryVersion*>& at,
                                    const std::vector<const CtxCell*>& cells, std::size_t reused,
                                    std::size_t base, std::size_t vbase) {
  detail::PatternBindings& kept = run_state.pattern_bindings;
  if (CtxAccess::log(ctx)) return 0;
  CtxCell* top = CtxAccess::top(ctx);
  if (top) top->watched = true;
  const Sym underscore = Id::placeholder().sym();
  // vars holds the variables from vbase on, which is reused or 0.
  assert(vbase == 0 || vbase == reused);
  const std::size_t size = vbase + vars.size();
  auto has_underscore = [&](std::size_t from) {
    return std::any_of(vars.begin() + static_cast<std::ptrdiff_t>(from - vbase), vars.end(),
                       [&](const Id& x) { return x.sym() == underscore; });
  };
  // The newest binding found: its cell, while it lives, holds every one of them below it.
  // A test that took the kept bindings (as they still read) adds its own after them.
  const bool extends = reused > 0 && reused == kept.vars.size() && kept.anchor;
  // Below `base`, the kept bindings themselves (reuse_pattern_bindings).
  auto cell_at = [&](std::size_t i) { return i < base ? kept.cells[i] : cells[i - base]; };
  const CtxCell* newest = extends ? static_cast<const CtxCell*>(kept.anchor) : nullptr;
  for (std::size_t i = extends ? reused : 0; i < size; ++i)
    if (!newest || cell_at(i)->depth > newest->depth) newest = cell_at(i);
  if (newest) const_cast<CtxCell*>(newest)->watched = true;
  kept.top = top;
  kept.anchor = newest;
  kept.args = sp;
  // The types read of the entries taken again stay; the abstraction reads the others.
  const bool same_at =
      extends &&
      (base > 0 || std::equal(at.begin(), at.begin() + static_cast<std::ptrdiff_t>(reused),
                              kept.at.begin(), kept.at.end()));
  if (!same_at) {
    kept.types.clear();
    kept.chain = detail::PatternChain();
    kept.unfit = false;
  }
  // The bindings: the new ones after those kept below base, else as the test read them.
  if (base > 0) {
    kept.at.insert(kept.at.end(), at.begin(), at.end());
    kept.cells.insert(kept.cells.end(), cells.begin(), cells.end());
  } else if (extends) {
    kept.at.assign(at.begin(), at.end());
    kept.cells.insert(kept.cells.end(), cells.begin() + static_cast<std::ptrdiff_t>(reused),
                      cells.end());
  } else {
    kept.at = at;
    kept.cells = cells;
  }
  // The variables, likewise below vbase, where the old flag holds for the kept ones.
  if (extends) {
    kept.vars.insert(kept.vars.end(), vars.begin() + static_cast<std::ptrdiff_t>(reused - vbase),
                     vars.end());
    kept.underscore = kept.underscore || has_underscore(reused);
  } else {
    kept.vars.resize(vbase);
    kept.vars.insert(kept.vars.end(), vars.begin(), vars.end());
    kept.underscore = (vbase > 0 && kept.underscore) || has_underscore(vbase);
  }
  kept.versions = run_state.version_changes;
  kept.serial = ++run_state.patterns_kept;
  return kept.serial;
}

const std::vector<Id>& kept_pattern_vars() { return run_state.pattern_bindings.vars; }

std::size_t reuse_pattern_bindings(const Ctx& ctx, const Spine& sp, std::vector<Id>& vars,
                                   std::vector<const EntryVersion*>& at,
                                   std::vector<const CtxCell*>& cells,
                                   std::vector<const CtxCell*>& fresh, bool leave_vars,
                                   bool& in_kept) {
  in_kept = false;
  const detail::PatternBindings& kept = run_state.pattern_bindings;
  const std::size_t n = kept.args.size();
  if (!kept.anchor || n == 0 || n > sp.size() || CtxAccess::log(ctx)) return 0;
  // The cells above the newest binding that the kept test found. A binding there hides no
  // variable of the kept pattern when no cell of this context at or below that one binds its
  // text (a variable's binding there is one), asked of the few live bindings of the text; nor
  // does one of "_" (an arrow's), unless a variable has that text.
  constexpr std::size_t kFew = 16;
  const CtxCell* anchor_cell = static_cast<const CtxCell*>(kept.anchor);
  CtxCell* const top = CtxAccess::top(ctx);
  auto bound_below = [&](Sym t) {
    if (t == Id::placeholder().sym()) return kept.underscore;
    const TextBindings* row = bindings.find(t);
    int asked = 0;
    for (CtxCell* b = row ? row->newest : nullptr; b; b = b->older_same) {
      if (++asked > 8) return true;
      if (b->depth <= anchor_cell->depth && at_depth_of(top, top, b->depth) == b) return true;
    }
    return false;
  };
  std::size_t above = 0;
  CtxCell* c = top;
  for (; c && c != kept.anchor && above < kFew; c = c->next.get(), ++above) {
    if (c->binding != c) continue;
    if (bound_below(binding_text(c->box->first.entry))) return 0;
    fresh.push_back(c);
  }
  if (c != kept.anchor) return 0;
  // The very argument nodes: each contracts to the same variable, found at the same binding.
  if (!sp.begins_with_nodes(kept.args)) return 0;
  // The entries as this context reads them, which are those a lookup gives: the ones kept, while
  // no entry has gained a version since, which are then left where they are.
  in_kept = kept.versions == run_state.version_changes;
  if (!in_kept || !leave_vars) vars.insert(vars.end(), kept.vars.begin(), kept.vars.end());
  if (in_kept) return n;
  cells.insert(cells.end(), kept.cells.begin(), kept.cells.end());
  for (const CtxCell* b : kept.cells) at.push_back(&version_at(*b->box.get(), nullptr));
  return n;
}

Tp abstract_over_tp(const Ctx& ctx, const std::vector<Id>& vars, const Tp& b, const SigPair& sig,
                    std::uint64_t kept_as) {
  // Innermost binder first, so the last unfit variable decides the failure. The lookups come
  // first, the Pi types after them: building one neither fails nor draws a name.
  Borrowed<Tp> borrowed;
  // The variables' types, the first variable's first.
  const std::vector<Tp>* doms = &*borrowed;
  // The flexible side's pattern was just tested in this context: each variable is bound there,
  // at the entry that the test found (find_id finds the same one: the newest binding of its
  // text), so no lookup is made again. A Gen's type entry is no variable to abstract over.
  detail::PatternBindings& kept = run_state.pattern_bindings;
  if (kept.top && kept.top == CtxAccess::top(ctx) && !CtxAccess::log(ctx) &&
      ((kept_as != 0 && kept_as == kept.serial) || kept.vars == vars)) {
    // The types not read yet, of the newest bindings most often, are read now.
    for (std::size_t i = kept.types.size(); i < kept.at.size(); ++i) {
      const CtxEntry& e = kept.at[i]->entry;
      kept.unfit |= e.kind == EntryKind::CtxRegular && !e.id.is_name();
      kept.types.push_back(e.tp);
    }
    if (kept.unfit) fail("tcc96: cannot abstract over non-bound variables");
    doms = &kept.types;
  } else {
    std::vector<Tp>& types = *borrowed;
    CtxCell* finger = nullptr;
    for (auto it = vars.rbegin(); it != vars.rend(); ++it) {
      auto r = find_id_near(ctx, *it, sig, &finger);
      if (!r) fail("tcc97: name not found in context");
      if (r->kind != LookupKind::IdRegular && r->kind != LookupKind::IdFree)
        fail("tcc96: cannot abstract over non-bound variables");
      types.push_back(std::move(r->type));
    }
    std::reverse(types.begin(), types.end());
  }
  const std::vector<Tp>& types = *doms;
  // The holes of one term are abstracted over the same variables in scope, one after another:
  // their long types are one value, made once.
  constexpr std::size_t kLong = 16;
  const std::size_t n = vars.size();
  detail::LastAbstraction& memo = run_state.last_abstraction;
  Tp& last = memo.out;
  // A long chain over the kept variables is one over a prefix of their run, which the chains
  // over the patterns that extend this one share. The first is made plainly: most kept
  // variables never see a second.
  detail::PatternChain* chain = n >= kLong && doms == &kept.types ? &kept.chain : nullptr;
  PiRun* run = chain && chain->seen ? &chain->run : nullptr;
  if (n < kLong) {
    last = Tp();
    memo.body = nullptr;
    memo.names.reset();
  } else if (last.node() && memo.vars == n) {
    auto same_tail = [&](const Tp& p) { return p.same_node(b) || p == b; };
    // An unbuilt chain is compared by its run, without making it: over the kept run's prefix
    // at once.
    if ((run && run->size() >= n && pi_run_unbuilt(last, *run, n)) ||
        pi_run_unbuilt_over(last, vars, types)) {
      if (same_tail(*memo.body)) return last;
    } else if (!last.node()->unbuilt) {
      const Tp* p = &last;
      std::size_t i = 0;
      for (; i < n && p->is_pi() && p->binder() == vars[i] && p->domain().same_node(types[i]); ++i)
        p = &p->pi_body();
      if (i == n && same_tail(*p)) return last;
    }
  }
  Tp out;
  const Tp* body = nullptr;
  if (chain) chain->seen = true;
  if (run) {
    for (std::size_t i = run->size(); i < n; ++i) run->push(vars[i], types[i]);
    out = mk_pi_run(*run, n, b);
    body = pi_run_innermost(out);
  } else {
    out = b;
    for (std::size_t i = n; i-- > 0;) {
      out = mk_pi(vars[i], types[i], std::move(out));
      if (!body) body = &out.pi_body();
    }
  }
  if (n >= kLong) {
    last = out;
    memo.vars = vars.size();
    memo.body = body;
    memo.names.reset();
    // The chain over the variables in scope at families without arguments, asked at once
    // while its nodes are at hand: with every binder of it alive, this is the first loop of
    // uses_own_binders_bare, and its names, which the solution's recording asks for next, are
    // read off the variables and their types. Over the kept run, the types found bare before
    // are not asked again, nor are their names gathered again.
    bool bare = unbound_bare_family(b);
    if (bare && run) {
      if (chain->births != Sym::births()) {
        chain->bare = 0;
        chain->births = Sym::births();
      }
      for (; chain->bare < n && unbound_bare_family(types[chain->bare]); ++chain->bare)
        if (chain->bare == chain->named) {
          chain->names.extend(vars[chain->named], types[chain->named]);
          ++chain->named;
        }
      bare = chain->bare == n;
    } else if (bare) {
      bare = std::all_of(types.begin(), types.end(),
                         [](const Tp& t) { return unbound_bare_family(t); });
    }
    if (bare) {
      out.node()->own_binders_bare = true;
      if (TermNames::fits_bare_chain(vars.size())) {
        if (run) memo.names = chain->names.names(b);
        // Sealed when first asked for, as the walk's would be: sealing numbers new Gens.
        if (!memo.names) {
          memo.names.emplace();
          memo.names->add_bare_chain(vars, types, b);
        }
      }
    }
  }
  return out;
}

void note_fed_own_pattern(const Spine& sp, const std::vector<Id>& p, const Tp& s) {
  const detail::LastAbstraction& memo = run_state.last_abstraction;
  if (!memo.body || !memo.out.same_node(s) || memo.vars != p.size() || sp.size() != p.size() ||
      !sp.all_bare())
    return;
  keep_fed_own(sp, s, memo.body, true);
}

std::pair<Tm, Tp> abstract_over_tm_tp(const Ctx& ctx, const std::vector<Id>& vars,
                                      const std::pair<Tm, Tp>& mb, const SigPair& sig) {
  Tm m = mb.first;
  Tp b = mb.second;
  for (auto it = vars.rbegin(); it != vars.rend(); ++it) {
    Lookup r = lookup_id(ctx, *it, sig);
    m = mk_lam(*it, m);
    b = mk_pi(*it, r.type, b);
  }
  return {m, b};
}

// ---------------------------------------------------------------------------------------------
// Metavariable solutions.

namespace {

// Past these sizes a solution's pass judges entries by their names, and instantiation judges
// solutions by the names of the value: below them the plain walks, which the head masks cut
// short, cost less than the bookkeeping.
constexpr std::size_t kManyEntries = 32;
constexpr std::size_t kManySolutions = 16;

// Substitution of one resolution for Gen u. The weak type of a term solution's type is taken
// once, when first needed (and kept in `weak` when given): that type is a Pi over every
// variable in scope, and a rebuild of a long context would otherwise pay for it at every entry.
//
// A batch substitution (one solution through a whole context) keeps a memo, so that the subterms
// that many entries share are rebuilt once and stay shared.
class UvarSubst {
 public:
  UvarSubst(const UvarRes& res, const Id& u, bool batch = false, const TermNames* names = nullptr,
            std::optional<WeakTp>* weak = nullptr)
      : res_(res), u_(u), batch_(batch), names_(names), weak_(weak ? weak : &own_weak_) {}

  Tp tp(const Tp& t) {
    switch (res_.kind) {
      case UvarRes::Kind::Unresolved:
        break;
      case UvarRes::Kind::ResolvedTp:
        if (batch_ && !memo_) memo_.emplace(res_.tp, u_, names_);
        return h_sub_tp_in_tp(res_.tp, u_, t);
      case UvarRes::Kind::ResolvedTm:
        start_tm_memo();
        return h_sub_in_tp(res_.tm, weak(), u_, t);
    }
    fail("tcc102: cannot subst unresolved uvar");
  }

  Tm tm(const Tm& m) {
    switch (res_.kind) {
      case UvarRes::Kind::Unresolved:
        break;
      case UvarRes::Kind::ResolvedTp:
        return m;  // types never occur in terms
      case UvarRes::Kind::ResolvedTm:
        start_tm_memo();
        return h_sub_in_tm(res_.tm, weak(), u_, m);
    }
    fail("tcc102: cannot subst unresolved uvar");
  }

  Tp apply(const Tp& t) { return tp(t); }
  Tm apply(const Tm& m) { return tm(m); }

  UvarRes uvar(const UvarRes& r) {
    switch (r.kind) {
      case UvarRes::Kind::Unresolved:
        return r;
      case UvarRes::Kind::ResolvedTp:
        return UvarRes::resolved_tp(tp(r.tp));
      case UvarRes::Kind::ResolvedTm: {
        Tp a = tp(r.tp);
        return UvarRes::resolved_tm(tm(r.tm), a);
      }
    }
    return r;
  }

 private:
  const WeakTp& weak() {
    if (!*weak_) *weak_ = to_weak(res_.tp);
    return **weak_;
  }
  void start_tm_memo() {
    if (batch_ && !memo_) memo_.emplace(res_.tm, weak(), u_, names_);
  }
  const UvarRes& res_;
  Id u_;
  bool batch_;
  const TermNames* names_;
  std::optional<WeakTp> own_weak_;
  std::optional<WeakTp>* weak_;
  std::optional<SubstMemo> memo_;
};

// The names of an entry's fields.
TermNames names_of(const CtxEntry& e) {
  TermNames t;
  switch (e.kind) {
    case EntryKind::CtxRegular:
    case EntryKind::CtxFree:
      t.add(e.tp);
      break;
    case EntryKind::CtxUvar:
      if (e.res.tp.node()) t.add(e.res.tp);
      if (e.res.tm.node()) t.add(e.res.tm);
      break;
    case EntryKind::CtxEqTp:
      t.add(e.tp);
      t.add(e.tp2);
      break;
    case EntryKind::CtxEqTm:
      t.add(e.tm);
      t.add(e.tm2);
      t.add(e.tp);
      break;
  }
  t.seal();
  return t;
}

// The names of a version's entry, worked out once and kept with it.
const TermNames& entry_names(const EntryVersion& v) {
  if (!v.names) v.names = names_of(v.entry);
  return *v.names;
}

// The names of a solution as a substitution sees them: those of the term or type substituted.
TermNames solution_names(const UvarRes& res) {
  detail::LastAbstraction& memo = run_state.last_abstraction;
  if (res.kind == UvarRes::Kind::ResolvedTp && memo.names && memo.out.same_node(res.tp)) {
    memo.names->seal();
    return memo.names->sealed_copy();
  }
  TermNames t;
  if (res.kind == UvarRes::Kind::ResolvedTp) t.add(res.tp);
  if (res.kind == UvarRes::Kind::ResolvedTm) t.add(res.tm);
  t.seal();
  return t;
}

bool same(const Tp& a, const Tp& b) { return a.same_node(b); }
bool same(const Tm& a, const Tm& b) { return a.same_node(b); }

// The fields of an entry that a solution rewrites.
struct Rewritten {
  Tp tp, tp2;
  Tm tm, tm2;
  UvarRes res;
};

// The fields of e with the solution res of u substituted (res itself for u's own entry), in
// the order the fresh names show: a type equation's right side first; a term equation's type,
// then its right term, then its left one.
[[gnu::always_inline]] inline Rewritten rewrite(const CtxEntry& e, Sym u, const UvarRes& res,
                                                UvarSubst& sub) {
  Rewritten n{e.tp, e.tp2, e.tm, e.tm2, e.res};
  switch (e.kind) {
    case EntryKind::CtxRegular:
    case EntryKind::CtxFree:
      n.tp = sub.tp(e.tp);
      break;
    case EntryKind::CtxUvar:
      n.res = e.text == u ? res : sub.uvar(e.res);
      break;
    case EntryKind::CtxEqTp:
      n.tp2 = sub.tp(e.tp2);
      n.tp = sub.tp(e.tp);
      break;
    case EntryKind::CtxEqTm:
      n.tp = sub.tp(e.tp);
      n.tm2 = sub.tm(e.tm2);
      n.tm = sub.tm(e.tm);
      break;
  }
  return n;
}

// Whether a rebuilt entry holds the very values of the old one, so the old cell can be kept.
bool unchanged(const CtxEntry& o, const Rewritten& n) {
  return same(o.tp, n.tp) && same(o.tp2, n.tp2) && same(o.tm, n.tm) && same(o.tm2, n.tm2) &&
         o.res.kind == n.res.kind && same(o.res.tp, n.res.tp) && same(o.res.tm, n.res.tm);
}

CtxEntry with(const CtxEntry& e, Rewritten n) {
  CtxEntry copy = e;
  copy.tp = std::move(n.tp);
  copy.tp2 = std::move(n.tp2);
  copy.tm = std::move(n.tm);
  copy.tm2 = std::move(n.tm2);
  copy.res = std::move(n.res);
  return copy;
}

std::optional<CtxEntry> grafted_entry(const CtxEntry& e, const Solved* from, Solved* l);

// The entry as of solution l, from the newest version that holds on l's path: the solutions
// after it are substituted, oldest first, into the value each left, skipping those that its
// names show leave it as it is (recorded solutions draw no name and cannot fail; see
// resolve_metavar); or all grafted in one walk, which gives the same where it can be made. A
// value that none changed is marked as holding up to l.
[[gnu::noinline]] const EntryVersion& materialize(const EntryBox& b, Solved* l) {
  const EntryVersion* start = nullptr;
  Solved* from = nullptr;
  auto holds = [&](const EntryVersion* v) {
    if (on_path(l, solved_of(v->checked))) {
      from = solved_of(v->checked);
    } else if (on_path(l, solved_of(v->at))) {
      from = solved_of(v->at);
    } else {
      return false;
    }
    start = v;
    return true;
  };
  bool found = false;
  if (b.later)
    for (auto it = b.later->rbegin(); it != b.later->rend() && !found; ++it)
      found = holds(it->get());
  if (!found) found = holds(&b.first);
  assert(found && "an entry read in a context that does not descend from it");
  std::optional<CtxEntry> cur;  // the value, once a solution changed it
  std::optional<TermNames> cur_names;
  Borrowed<Solved*> path;
  if (std::optional<CtxEntry> g = grafted_entry(start->entry, from, l)) {
    if (!unchanged(start->entry, {g->tp, g->tp2, g->tm, g->tm2, g->res})) cur = std::move(g);
  } else {
    for (Solved* s = l; s != from; s = s->parent()) path->push_back(s);
  }
  for (auto it = path->rbegin(); it != path->rend(); ++it) {
    Solved& s = **it;
    const CtxEntry& e = cur ? *cur : start->entry;
    if (e.kind == EntryKind::CtxUvar) {
      if (e.text == s.u) {
        CtxEntry copy = e;
        copy.res = s.res;
        cur = std::move(copy);
        cur_names.reset();
        continue;
      }
      // An unsolved metavariable's entry holds no term to substitute into.
      if (!e.res.is_resolved()) continue;
    }
    if (cur && !cur_names) cur_names = names_of(*cur);
    const TermNames& names = cur ? *cur_names : entry_names(*start);
    if (!names.has_gen(s.u)) continue;
    UvarSubst sub(s.res, Id::gen(s.u), false, nullptr, &s.weak);
    Rewritten n = rewrite(e, s.u, s.res, sub);
    if (unchanged(e, n)) continue;
    TermNames after = TermNames::after_substitution(names, s.names, {});
    CtxEntry next = with(e, std::move(n));
    cur = std::move(next);
    cur_names = std::move(after);
  }
  Rc<Node> at(l);
  if (!cur) {
    if (from == solved_of(start->checked)) {
      start->checked = std::move(at);
      ++run_state.version_changes;
      return *start;
    }
    cur = start->entry;
  }
  auto v = std::make_unique<EntryVersion>(std::move(*cur), at);
  if (cur_names) v->names = std::move(cur_names);
  if (!b.later) b.later = std::make_unique<std::vector<std::unique_ptr<EntryVersion>>>();
  b.later->push_back(std::move(v));
  ++run_state.version_changes;
  return *b.later->back();
}

const EntryVersion& version_at(const EntryBox& b, Solved* l) {
  const EntryVersion& v = b.newest();
  if (v.checked.get() == l) return v;
  return materialize(b, l);
}

// The recorded solution of text u on the path of solution l that is deeper than `after` (0:
// any), or null.
const Solved* recorded_after(Sym u, std::uint32_t after, const Solved* l) {
  const std::uint32_t n = GenNumbers::find(u);
  if (n == GenNumbers::kNone) return nullptr;
  for (const Solved* s = GenNumbers::row(n).solutions; s; s = s->older_same)
    if (s->depth > after && on_path(l, s)) return s;
  return nullptr;
}
const Solved* recorded_after(Sym u, const Solved* after, const Solved* l) {
  return recorded_after(u, after ? after->depth : 0, l);
}

// Whether a CtxUvar entry holds a solution as of solution l: as pushed, or through a recorded
// solution of its text between the push and l. Reads no value.
bool solved_at(const EntryBox& b, Solved* l) {
  const EntryVersion& v = b.newest();
  if (v.checked.get() == l) return v.entry.res.is_resolved();
  return b.first.entry.res.is_resolved() ||
         recorded_after(b.first.entry.text, solved_of(b.first.at), l);
}

// The CtxUvar cells of text u in ctx: how many (0, 1, or 2 for more), and the newest. Asked of
// the live cells of the text while they are few, else found by a walk.
int uvar_cells_in(const Ctx& ctx, Sym u, CtxCell*& newest) {
  newest = nullptr;
  CtxCell* top = CtxAccess::top(ctx);
  if (!top) return 0;
  const std::uint32_t n = GenNumbers::find(u);
  constexpr int kAsk = 16;
  int asked = 0, count = 0;
  if (n != GenNumbers::kNone && GenNumbers::row(n).tracked) {
    for (CtxCell* c = GenNumbers::row(n).uvar_cells; c; c = c->older_same) {
      if (++asked > kAsk) break;
      if (top->depth >= c->depth && at_depth(top, c->depth) == c) {
        if (!newest || c->depth > newest->depth) newest = c;
        if (++count == 2) return 2;
      }
    }
    if (asked <= kAsk) return count;
  }
  newest = nullptr;
  count = 0;
  for (CtxCell* c = top->uvar; c; c = c->next ? c->next->uvar : nullptr) {
    if (c->uvar_text != u) continue;
    if (!newest) newest = c;
    if (++count == 2) return 2;
  }
  return count;
}

// How many Pi types lead t: the most arguments a term of that type can be fed.
std::size_t leading_pis(const Tp& t) {
  std::size_t n = 0;
  for (const Tp* p = &t; p->is_pi(); p = &p->pi_body()) ++n;
  return n;
}

// Whether substituting res for Gen u into any entry alive now, at any later time, renames no
// binder, draws no name and cannot fail, so that the solution may be recorded and taken in by
// the entries when they are read, with the very values that substituting it at once would
// give:
// - no live binder has the text of a free name or a Gen of the solution, so none can capture;
// - every application of u built so far (GenRow) passes bare Names that are a prefix of the
//   solution's leading binders, within their number: feeding them renames each binder to
//   itself, and no binder of the solution captures them (a binder equal to the one fed stops
//   the walk first);
//   the binders fed are applied to nothing in the solution, so feeding them expands nothing;
// - u heads no family (a term solution) or no term (a type solution), which would fail;
// - weak types can be taken of a term solution's type and of a type solution's domains.
bool takes_in_lazily(const UvarRes& res, Sym u, const TermNames& names) {
  const std::uint32_t n = GenNumbers::find(u);
  if (n == GenNumbers::kNone || !GenNumbers::row(n).tracked) return false;
  const GenRow& row = GenNumbers::row(n);
  if (row.uses & GenRow::kIrregular) return false;
  if (!names.exact() || !names.unbound_everywhere()) return false;
  const Id* args = run_state.gen_args.data() + row.args_at;
  std::vector<Id> binders;
  // The leading binders (of the solution's lambdas or Pi) begin with the arguments fed, which
  // the solution uses bare only.
  auto fed_bare = [&](const Tm* m, const Tp* t) {
    if (binders.size() < row.args_len) return false;
    for (std::size_t i = 0; i < row.args_len; ++i)
      if (args[i] != binders[i]) return false;
    binders.resize(row.args_len);
    return binders.empty() || bound_used_bare(m, t, binders);
  };
  if (res.kind == UvarRes::Kind::ResolvedTm) {
    if (row.uses & GenRow::kFamilyHead) return false;
    if (!weak_ok(res.tp)) return false;
    if (leading_pis(res.tp) < row.args_len) return false;
    const Tm* m = &res.tm;
    for (; m->is_lam(); m = &m->body()) binders.push_back(m->binder());
    return fed_bare(&res.tm, nullptr);
  }
  if (row.uses & GenRow::kTermHead) return false;
  const Tp* p = &res.tp;
  for (; p->is_pi(); p = &p->pi_body()) {
    if (!weak_ok(p->domain())) return false;
    binders.push_back(p->binder());
  }
  return fed_bare(nullptr, &res.tp);
}

// Whether no metavariable of a solution is solved in ctx (nor has more than one entry there).
// Recorded solutions then bring only metavariables solved after them, if at all, so an entry
// as read holds no metavariable solved before the solution that brought it; instantiation
// relies on that to substitute a solution as it stands (standing_solution).
bool brings_no_solved(const Ctx& ctx, const TermNames& names) {
  Solved* l = CtxAccess::log(ctx);
  bool none = true;
  names.for_each_gen([&](Sym w) {
    if (!none) return;
    CtxCell* cw = nullptr;
    const int cells = uvar_cells_in(ctx, w, cw);
    none = cells == 0 || (cells == 1 && !solved_at(*cw->box.get(), l));
  });
  return none;
}

// Whether a solution is worth recording for later rather than substituted at once, as
// either gives the same. In a context without recorded solutions, only when its metavariable
// was applied in many places: else the rebuild touches few entries and passes the others by
// their names, while recorded solutions cost every later read a little and keep the entries'
// older values. Once a context has some, always: a rebuild would read every entry.
bool worth_recording(const Ctx& ctx, Sym u) {
  const std::uint32_t n = GenNumbers::find(u);
  if (n == GenNumbers::kNone || !GenNumbers::row(n).tracked) return false;
  return CtxAccess::log(ctx) || GenNumbers::row(n).applications >= GenRow::kManyApplications;
}

// Whether a variable's entry is typed by the metavariable u applied to a spine without
// metavariables.
bool typed_by(const CtxEntry& e, Sym u) {
  if (e.kind != EntryKind::CtxRegular && e.kind != EntryKind::CtxFree) return false;
  const Tp& t = e.tp;
  return t.is_family_app() && t.head().is_gen() && t.head().sym() == u && !t.spine().has_gens();
}

bool bare_family(const Tp& t) { return t.is_family_app() && t.spine().empty(); }

[[noreturn]] void already_resolved(const CtxEntry& e, const std::string& u, const UvarRes& res) {
  fail("tcc100: Already resolved metavar " + e.text.str() + " as " + ds_uvar_res(e.res) +
       "\n when attempting to resolve " + u + " as " + ds_uvar_res(res));
}

}  // namespace

Tm subst_uvar_in_tm(const UvarRes& res, const Id& u, const Tm& m) {
  return UvarSubst(res, u).tm(m);
}
Tp subst_uvar_in_tp(const UvarRes& res, const Id& u, const Tp& t) {
  return UvarSubst(res, u).tp(t);
}

Ctx resolve_metavar(const Ctx& ctx, const std::string& u, const UvarRes& res) {
  if constexpr (debug_tcc)
    put_line("resolve_metavar resolving " + u + " as " + ds_uvar_res(res) + " in ctx " +
             ds_ctx_line(ctx));
  const Sym us = Sym::intern(u);
  Solved* l = CtxAccess::log(ctx);
  // A solution that no entry can take in otherwise than by a plain substitution is recorded,
  // and the entries take it in when read. Only with one entry of the metavariable: the walk
  // below handles the others.
  if (res.is_resolved() && worth_recording(ctx, us)) {
    CtxCell* own = nullptr;
    if (uvar_cells_in(ctx, us, own) == 1) {
      if (solved_at(*own->box.get(), l)) already_resolved(entry_at(own, l), u, res);
      TermNames names = solution_names(res);
      if (takes_in_lazily(res, us, names) && brings_no_solved(ctx, names))
        return CtxAccess::with_log(
            ctx, Rc<Node>(new Solved(CtxAccess::log_handle(ctx), us, res, std::move(names))));
    }
  }

  // A short context is rebuilt as it is: the names and the memo pay off over many entries.
  CtxCell* const top = CtxAccess::top(ctx);
  const bool many = top && top->depth >= kManyEntries;
  const bool judge_by_names = many && res.is_resolved();
  const TermNames sol = judge_by_names ? solution_names(res) : TermNames();

  // Newest first: a second solution is refused before anything is substituted. The entries
  // judged by names below are kept when they lack the metavariable and bind none of the
  // solution's texts that a live binder has. Where no such text is, and no solution is
  // recorded, an entry made before the metavariable was made is kept for certain: the walk
  // stops above the cells whose entries are all such, and the old tail is kept whole.
  KeepsNames keeps(sol, us);
  std::uint64_t kept_below = 0;
  if (judge_by_names && !l && keeps.captures_none()) {
    const std::uint32_t n = GenNumbers::find(us);
    if (n != GenNumbers::kNone && GenNumbers::row(n).tracked) kept_below = GenNumbers::row(n).made;
  }
  bool found = false;
  Borrowed<CtxCell*> list;
  std::vector<CtxCell*>& cells = *list;
  CtxCell* c = top;
  for (; c && c->max_born >= kept_below; c = c->next.get()) {
    if (c->is_uvar && c->uvar_text == us) {
      const CtxEntry& e = entry_at(c, l);
      if (e.res.is_resolved()) already_resolved(e, u, res);
      found = true;
    }
    cells.push_back(c);
  }

  // Oldest first. While every rebuilt entry is the old one, the old tail is kept as it is. An
  // entry whose names show that the substitution would give it back unchanged is not walked
  // (an unresolved res, which fails at the first substitution, is always walked).
  UvarSubst sub(res, Id::gen(us), many, judge_by_names ? &sol : nullptr);
  const bool u_numbered = judge_by_names && GenNumbers::find(us) != GenNumbers::kNone;
  const Rc<Node>& log = CtxAccess::log_handle(ctx);
  Ctx out = CtxAccess::of(c, log);
  bool sharing = true;
  for (auto it = cells.rbegin(); it != cells.rend(); ++it) {
    CtxCell* c = *it;
    const EntryVersion& v = version_at(*c->box.get(), l);
    const CtxEntry& e = v.entry;
    const bool own = c->is_uvar && c->uvar_text == us;
    // An unsolved metavariable's entry holds no term to substitute into.
    const bool bare = c->is_uvar && !own && !e.res.is_resolved();
    // A variable typed by u applied to arguments without metavariables (an implicit or untyped
    // one, over the variables in scope) changes for certain: its names, a long list of those
    // variables, would say so and give a cover of the new ones that the new type, most often
    // a family without arguments, does not need. u has its dense number, so that not sealing
    // them leaves the numbering as it was.
    const bool typed_by_u = !own && u_numbered && typed_by(e, us);
    if (bare || (!own && judge_by_names && !typed_by_u && keeps(entry_names(v)))) {
      out = sharing ? CtxAccess::of(c, log) : CtxAccess::push(out, c->box);
      continue;
    }
    // Only rewritten entries need the names drawn, and only when judged by names.
    std::optional<DrawRecord> drawn;
    if (judge_by_names && !own) drawn.emplace();
    Rewritten n = rewrite(e, us, res, sub);
    if (unchanged(e, n)) {
      out = sharing ? CtxAccess::of(c, log) : CtxAccess::push(out, c->box);
      continue;
    }
    sharing = false;
    Rc<EntryBox> changed(new EntryBox(with(e, std::move(n)), log));
    // The names of the rewritten entry, from the old ones: no walk of the result. The own
    // entry now holds the solution: a type solution is all that its names come of, so they
    // are the solution's, walked above; a term solution's type is walked when first asked.
    if (typed_by_u && bare_family(changed->first.entry.tp))
      changed->first.names = names_of(changed->first.entry);
    else if (judge_by_names && !own)
      changed->first.names = TermNames::after_substitution(entry_names(v), sol, drawn->z_numbers());
    else if (judge_by_names && res.kind == UvarRes::Kind::ResolvedTp)
      changed->first.names = sol.sealed_copy();
    out = CtxAccess::push(out, std::move(changed));
  }
  if (!found) fail("tcc158: resolution of univar not present in context");
  return out;
}

namespace {

// A solution of a CtxUvar entry that instantiation may substitute as it stands instead of the
// entry as read: the entry as pushed, when solved then, or else its recorded solution.
struct StandingSolution {
  const UvarRes* res = nullptr;
  const TermNames* names = nullptr;
};

// The solution of the CtxUvar entry of c, as of the context's newest solution l, when the pass
// of instantiation may substitute it as it stands instead of the entry as read. The entry as
// read is that solution with the solutions recorded after it substituted, oldest first, and
// the pass substitutes the same ones when it meets their metavariables later: that is when
// every metavariable of the solution that was solved after it has its one entry newer than
// c's. Empty otherwise, or when the entry is unsolved.
StandingSolution standing_solution(const Ctx& ctx, const CtxCell* c) {
  Solved* l = CtxAccess::log(ctx);
  const EntryVersion& first = c->box->first;
  const Solved* base = solved_of(first.at);
  auto solution_of = [&](Sym u, const Solved* after) { return recorded_after(u, after, l); };
  StandingSolution out;
  const Solved* since = base;
  const bool recorded = !first.entry.res.is_resolved();
  if (!recorded) {
    out = {&first.entry.res, &entry_names(first)};
  } else {
    since = solution_of(c->uvar_text, base);
    if (!since) return {};
    out = {&since->res, &since->names};
  }
  const bool term = out.res->kind == UvarRes::Kind::ResolvedTm;
  bool stands = true;
  // A term solution is substituted with the weak form of its type, which a later type solution
  // of a metavariable there can change (a family head becomes an arrow): the entry must be
  // read then. A term solution of one leaves the weak form as it is.
  auto changes_weak_form = [&](const Solved* later) {
    return term && later->res.kind == UvarRes::Kind::ResolvedTp;
  };
  if (term && recorded) {
    // The names of a recorded solution are those of its term only.
    if (!since->type_names) {
      since->type_names.emplace();
      since->type_names->add(since->res.tp);
      since->type_names->seal();
    }
    since->type_names->for_each_gen([&](Sym v) {
      if (!stands || v == c->uvar_text) return;
      const Solved* later = solution_of(v, since);
      if (later && changes_weak_form(later)) stands = false;
    });
    if (!stands) return {};
  }
  out.names->for_each_gen([&](Sym v) {
    if (!stands || v == c->uvar_text) return;
    const Solved* later = solution_of(v, since);
    if (!later) return;
    if (changes_weak_form(later)) {
      stands = false;
      return;
    }
    // A term solution of a metavariable that only the solution's type has leaves the term
    // substituted as it is.
    if (term && !occurs_in_tm(Id::gen(v), out.res->tm)) return;
    CtxCell* cv = nullptr;
    stands = uvar_cells_in(ctx, v, cv) == 1 && cv->depth > c->depth;
  });
  return stands ? out : StandingSolution{};
}

// The pass of instantiation in one walk, when every solution it would substitute is a graft:
// applied, wherever the value has its metavariable, to the bare names of its own leading
// binders (placeholders take anything), which it uses bare only, so that substituting it
// replaces each application by the solution after those binders and draws no name. The pass
// substitutes the solutions oldest first, each into the value left by the older ones, and a
// solution's metavariables older than it are passed by then; so the value is walked once, and
// an application of u becomes u's solution with the metavariables newer than u grafted in turn
// (worked out once for each u). No binder of the value may have a text of a solution, which
// the pass would rename: neither a recorded one's (Sym::in_solutions) nor one solved as pushed
// (those must be bound nowhere). Anything else (a failure the pass would raise, a metavariable
// with two entries, nesting deeper than the walk allows) gives up, and the pass is made.
//
// An entry read takes in the recorded solutions since its version the same way, in the order
// they were recorded: a recorded solution renames nothing and fails nowhere in the entries it
// applies to (see takes_in_lazily), so only the arguments of each application are looked at.
class Graft {
 public:
  // The pass of instantiation over ctx.
  Graft(const Ctx& ctx, bool types_too)
      : ctx_(&ctx), l_(CtxAccess::log(ctx)), types_too_(types_too) {}
  // The recorded solutions on the path to l, for an entry read.
  Graft(Solved* l, bool types_too) : ctx_(nullptr), l_(l), types_too_(types_too) {}

  // The value with the solutions newer than `passed` grafted in; failed() tells whether the
  // substitutions are to be made one by one instead.
  template <class T>
  T apply(const T& t, std::uint32_t passed = 0) {
    T out = walk(t, passed);
    // A value without binders, its grafts included, captures nothing.
    if (!failed_ && met_binder_ && !pushed_bound_nowhere()) failed_ = true;
    return out;
  }
  bool failed() const { return failed_; }

 private:
  // Whether every solution solved as pushed is bound nowhere, so that no binder of the value
  // can capture one of its names. The cells below the one last found so are not asked again
  // while no text that can be one of theirs was born since.
  bool pushed_bound_nowhere() {
    CtxCell* const newest = CtxAccess::top(*ctx_)->solved;
    detail::BoundNowhere& known = run_state.bound_nowhere;
    const std::uint64_t births = Sym::births();
    const CtxCell* upto = static_cast<const CtxCell*>(known.solved);
    if (upto && births - known.births > detail::kBirthsKept) upto = nullptr;
    for (std::uint64_t b = known.births; upto && b < births; ++b)
      if ((run_state.born_blooms[b % detail::kBirthsKept] & ~known.bloom) == 0) upto = nullptr;
    std::uint64_t bloom = 0;
    CtxCell* c = newest;
    for (; c && c != upto; c = c->next ? c->next->solved : nullptr) {
      // Passed below it: that cell is not in this context.
      if (upto && c->depth <= upto->depth) upto = nullptr;
      // The names of a rewritten entry may be a cover of them, which will do: bound nowhere.
      const TermNames& names = entry_names(c->box->first);
      if (!names.unbound_everywhere()) return false;
      bloom |= names.free_bloom();
    }
    if (c) bloom |= known.bloom;
    known = {newest, births, bloom};
    return true;
  }

  Tm walk(const Tm& m, std::uint32_t passed) { return tm(m, passed); }
  Tp walk(const Tp& t, std::uint32_t passed) { return tp(t, passed); }

  // A subterm without metavariables comes back as it is; for the pass of instantiation its
  // binders are looked at still. No recursion: the explicit stack takes any depth.
  template <class T>
  bool keeps(const T& t) {
    if (t.has_gens()) return false;
    if (!ctx_ || failed_) return true;
    if constexpr (std::is_same_v<T, Tm>) {
      // Most are a head applied to bare heads: no binder there.
      if (t.is_head_spine() &&
          (t.spine().all_bare() || std::all_of(t.spine().begin(), t.spine().end(), [](const Tm& a) {
             return a.is_head_spine() && a.spine().empty();
           })))
        return true;
    }
    Borrowed<const Tm*> tms;
    Borrowed<const Tp*> tps;
    if constexpr (std::is_same_v<T, Tm>)
      tms->push_back(&t);
    else
      tps->push_back(&t);
    while (!failed_ && (!tms->empty() || !tps->empty())) {
      if (!tps->empty()) {
        const Tp* p = tps->back();
        tps->pop_back();
        if (p->is_pi()) {
          binder_ok(p->binder());
          tps->push_back(&p->domain());
          tps->push_back(&p->pi_body());
        } else if (p->is_family_app()) {
          for (const Tm& a : p->spine()) tms->push_back(&a);
        }
        continue;
      }
      const Tm* m = tms->back();
      tms->pop_back();
      if (m->is_lam()) {
        binder_ok(m->binder());
        tms->push_back(&m->body());
      } else {
        for (const Tm& a : m->spine())
          if (a.is_lam() || !a.spine().empty()) tms->push_back(&a);
      }
    }
    return true;
  }

  // m with the solutions of the metavariables newer than depth `passed` grafted in.
  Tm tm(const Tm& m, std::uint32_t passed) {
    if (keeps(m)) return m;
    Depth depth(depth_);
    if (failed_ || too_deep()) return m;
    if (m.is_head_spine()) return head_spine(m, passed);
    // A chain of lambdas, then the head and its spine.
    Borrowed<Id> chain;
    const Tm* cur = &m;
    for (; cur->is_lam(); cur = &cur->body()) {
      if (!binder_ok(cur->binder())) return m;
      chain->push_back(cur->binder());
    }
    Tm inner = head_spine(*cur, passed);
    if (failed_ || inner.same_node(*cur)) return m;
    for (auto it = chain->rbegin(); it != chain->rend(); ++it)
      inner = mk_lam(*it, std::move(inner));
    return inner;
  }

  Tp tp(const Tp& t, std::uint32_t passed) {
    if (keeps(t)) return t;
    Depth depth(depth_);
    if (failed_ || too_deep()) return t;
    struct Link {
      const Tp* pi;
      Tp dom;
    };
    Borrowed<Link> chain;
    const Tp* cur = &t;
    for (; cur->is_pi(); cur = &cur->pi_body()) {
      if (!binder_ok(cur->binder())) return t;
      chain->push_back({cur, tp(cur->domain(), passed)});
      if (failed_) return t;
    }
    Tp r = cur->is_family_app() ? family(*cur, passed) : *cur;
    if (failed_) return t;
    for (auto it = chain->rbegin(); it != chain->rend(); ++it) {
      const Tp& pi = *it->pi;
      r = it->dom.same_node(pi.domain()) && r.same_node(pi.pi_body())
              ? pi
              : mk_pi(pi.binder(), std::move(it->dom), std::move(r));
    }
    return r;
  }

  // A solution as grafted: whether it may be grafted at all (its binders used bare), and
  // its term or type after the binders fed (`fed` of them), with the metavariables newer than
  // it grafted in.
  struct Solution {
    std::uint32_t depth;  // of its cell, or of the recorded solution
    const UvarRes* res;
    bool pure;
    std::size_t arrows;  // the Pi types leading a term solution's type: the most it can be fed
    // (not counted for a type solution: its chain, over the variables in scope, can be long)
    std::size_t fed = 0;
    std::optional<Tm> tm;
    std::optional<Tp> tp;
  };
  static constexpr int kDeepest = 2000;
  static std::size_t arrows_of(const UvarRes& r) {
    return r.kind == UvarRes::Kind::ResolvedTm ? leading_pis(r.tp) : 0;
  }

  // Nesting past a bound is left to the pass, whose walks take long chains without recursion.
  bool too_deep() {
    stack_guard();
    if (depth_ > kDeepest) failed_ = true;
    return failed_;
  }

  bool binder_ok(const Id& y) {
    if (y.is_placeholder() || !ctx_) return true;
    met_binder_ = true;
    if (y.sym().in_solutions() != 0) failed_ = true;
    return !failed_;
  }

  struct Depth {
    int& d;
    explicit Depth(int& x) : d(x) { ++d; }
    ~Depth() { --d; }
  };

  Spine spine(const Spine& sp, std::uint32_t passed) {
    // Bare heads that are no metavariables, as a metavariable over the variables in scope is
    // applied to: each would come back as it is, with no binder to look at.
    // (The flags of the whole array answer for any view of it.)
    if ((sp.all_bare() && !sp.has_gens()) || std::all_of(sp.begin(), sp.end(), [](const Tm& a) {
          return a.is_head_spine() && a.spine().empty() && !a.head().is_gen();
        }))
      return sp;
    std::vector<Tm> out;
    bool changed = false;
    for (std::size_t i = 0; i < sp.size(); ++i) {
      Tm a = tm(sp[i], passed);
      if (failed_) return sp;
      if (!changed && !a.same_node(sp[i])) {
        changed = true;
        out.reserve(sp.size());
        for (std::size_t j = 0; j < i; ++j) out.push_back(sp[j]);
      }
      if (changed) out.push_back(std::move(a));
    }
    return changed ? Spine(std::move(out)) : sp;
  }

  // The solution of u to graft at this point of the walk, or null where the pass leaves u as
  // it is: no entry, passed, or unsolved. Marks the walk failed where the pass would do more.
  // Its index in solutions_ plus one, 0 for none.
  std::size_t solution(const Id& u, std::uint32_t passed) {
    if (!ctx_) return recorded(u.sym(), passed);
    CtxCell* c = nullptr;
    const int cells = uvar_cells_in(*ctx_, u.sym(), c);
    if (cells >= 2) failed_ = true;
    if (cells != 1 || c->depth <= passed) return 0;
    auto [slot, known] = known_.insert(key_hash(c), [&](const Known& k) { return k.key == c; });
    if (known) return (*solutions_)[slot.index].res ? slot.index + 1 : 0;
    slot = {c, solutions_->size()};
    StandingSolution standing = l_ ? standing_solution(*ctx_, c) : StandingSolution{};
    const UvarRes& res = standing.res ? *standing.res : entry_at(c, l_).res;
    if (!res.is_resolved()) {
      solutions_->push_back({c->depth, nullptr, false, 0, 0, {}, {}});
      return 0;
    }
    const bool pure = res.kind == UvarRes::Kind::ResolvedTm
                          ? weak_ok(res.tp) && uses_own_binders_bare(res.tm)
                          : uses_own_binders_bare(res.tp);
    solutions_->push_back({c->depth, &res, pure, arrows_of(res), 0, {}, {}});
    return solutions_->size();
  }

  // The recorded solution of u on l's path newer than depth `passed`, or null. It was taken
  // for one that may be grafted when it was recorded.
  std::size_t recorded(Sym u, std::uint32_t passed) {
    const Solved* found = recorded_after(u, passed, l_);
    if (!found) return 0;
    auto [slot, known] =
        known_.insert(key_hash(found), [&](const Known& k) { return k.key == found; });
    if (!known) {
      slot = {found, solutions_->size()};
      solutions_->push_back({found->depth, &found->res, true, arrows_of(found->res), 0, {}, {}});
    }
    return slot.index + 1;
  }

  // Whether the arguments are the bare names of the leading binders, one for each. The binders
  // fed leave no binder in the value, but the pass's names of the value keep them (a cover),
  // and it judges captures by those: they count as binders met.
  template <class Binders>
  bool fed_own(const Spine& sp, Binders&& binder_at) {
    for (std::size_t i = 0; i < sp.size(); ++i) {
      prefetch_ahead(&sp[i], sp.end());
      const Id* b = binder_at(i);
      if (!b) return false;
      if (b->is_placeholder()) continue;
      const Tm& a = sp[i];
      if (!b->is_name() || !a.is_head_spine() || !a.spine().empty() || a.head() != *b) return false;
      if (!binder_ok(*b)) return false;
    }
    return true;
  }

  // The solution after `fed` binders (body), with the metavariables newer than it grafted in:
  // worked out once for each number of binders fed in a row. Null if the walk failed.
  // (Walks can add solutions, which may move them: the one at index i is looked up again.)
  template <class T>
  std::optional<T> grafted(std::size_t i, const T& body, std::size_t fed) {
    auto slot = [&]() -> std::optional<T>& {
      Solution& s = (*solutions_)[i];
      if constexpr (std::is_same_v<T, Tm>)
        return s.tm;
      else
        return s.tp;
    };
    if (!slot() || (*solutions_)[i].fed != fed) {
      T r = walk(body, (*solutions_)[i].depth);
      slot() = std::move(r);
      (*solutions_)[i].fed = fed;
    }
    if (failed_) return std::nullopt;
    return slot();
  }

  // The arguments grafted, then the index + 1 of the head's solution to graft (0 for none);
  // the walk may fail at either.
  std::size_t head_solution(const Id& h, const Spine& args, Spine& grafted_args,
                            std::uint32_t passed) {
    grafted_args = spine(args, passed);
    return failed_ || !h.is_gen() ? 0 : solution(h, passed);
  }

  Tm head_spine(const Tm& hs, std::uint32_t passed) {
    const Id& h = hs.head();
    Spine sp;
    const std::size_t si = head_solution(h, hs.spine(), sp, passed);
    if (failed_) return hs;
    const Solution* s = si ? &(*solutions_)[si - 1] : nullptr;
    if (s && s->res->kind == UvarRes::Kind::ResolvedTp) {
      // A type solution in a term: the pass for terms passes it by, the one for types fails.
      if (types_too_) failed_ = true;
      s = nullptr;
    }
    if (!s) return sp.same_node(hs.spine()) ? hs : mk_head_spine(h, sp);
    const UvarRes& res = *s->res;
    const Tm* body = &res.tm;
    auto binder_at = [&](std::size_t) -> const Id* {
      if (!body->is_lam()) return nullptr;
      const Id* b = &body->binder();
      body = &body->body();
      return b;
    };
    if (!s->pure || sp.size() > s->arrows || !fed_own(sp, binder_at)) {
      failed_ = true;
      return hs;
    }
    std::optional<Tm> r = grafted(si - 1, *body, sp.size());
    return r ? *r : hs;
  }

  Tp family(const Tp& f, std::uint32_t passed) {
    const Id& h = f.head();
    Spine sp;
    const std::size_t si = head_solution(h, f.spine(), sp, passed);
    if (failed_) return f;
    if (!si) return sp.same_node(f.spine()) ? f : mk_family_app(h, sp);
    const Solution* s = &(*solutions_)[si - 1];
    const UvarRes& res = *s->res;
    // A term solution heading a family, or a type solution met by the pass for terms.
    if (res.kind == UvarRes::Kind::ResolvedTm || !types_too_ || !s->pure) {
      failed_ = true;
      return f;
    }
    // A long spine found before to feed the solution its own binders needs no walk, while no
    // binder can be a text of a recorded solution: binder_ok would only note a binder met.
    bool named = false;
    const Tp* body = nullptr;
    if (run_state.recorded_solutions == 0) body = known_fed_own(sp, res.tp, named);
    if (body) {
      if (named && ctx_) met_binder_ = true;
    } else {
      body = &res.tp;
      auto binder_at = [&](std::size_t) -> const Id* {
        if (!body->is_pi()) return nullptr;
        const Id* b = &body->binder();
        named |= !b->is_placeholder();
        body = &body->pi_body();
        return b;
      };
      if (!fed_own(sp, binder_at)) {
        failed_ = true;
        return f;
      }
      keep_fed_own(sp, res.tp, body, named);
    }
    std::optional<Tp> r = grafted(si - 1, *body, sp.size());
    return r ? *r : f;
  }

  const Ctx* ctx_;  // null for an entry read
  Solved* l_;
  bool types_too_;
  bool failed_ = false;
  bool met_binder_ = false;
  int depth_ = 0;
  Borrowed<Solution> solutions_;
  // The solutions met, by cell or by recorded solution: the index of each in solutions_.
  struct Known {
    const void* key = nullptr;
    std::size_t index = 0;
    bool free() const { return !key; }
    std::uint64_t hash() const { return key_hash(key); }
  };
  static std::uint64_t key_hash(const void* p) {
    return (reinterpret_cast<std::uintptr_t>(p) >> 4) * 0x9E3779B97F4A7C15ull >> 20;
  }
  OpenTable<Known> known_{16};
};

// An entry with the recorded solutions on l's path newer than `from` grafted in, or nullopt
// where that cannot be made. A metavariable's own entry takes its solution, and the solutions
// newer than that one are grafted into it.
std::optional<CtxEntry> grafted_entry(const CtxEntry& e, const Solved* from, Solved* l) {
  const std::uint32_t d = from ? from->depth : 0;
  Graft types(l, true), terms(l, false);
  CtxEntry out = e;
  switch (e.kind) {
    case EntryKind::CtxRegular:
    case EntryKind::CtxFree:
      out.tp = types.apply(e.tp, d);
      break;
    case EntryKind::CtxEqTp:
      out.tp2 = types.apply(e.tp2, d);
      out.tp = types.apply(e.tp, d);
      break;
    case EntryKind::CtxEqTm:
      out.tp = types.apply(e.tp, d);
      out.tm2 = terms.apply(e.tm2, d);
      out.tm = terms.apply(e.tm, d);
      break;
    case EntryKind::CtxUvar: {
      const Solved* own = recorded_after(e.text, from, l);
      const UvarRes& r = own ? own->res : e.res;
      const std::uint32_t since = own ? own->depth : d;
      if (r.kind == UvarRes::Kind::ResolvedTp) {
        out.res = UvarRes::resolved_tp(types.apply(r.tp, since));
      } else if (r.kind == UvarRes::Kind::ResolvedTm) {
        Tp a = types.apply(r.tp, since);
        out.res = UvarRes::resolved_tm(terms.apply(r.tm, since), std::move(a));
      }
      break;
    }
  }
  if (types.failed() || terms.failed()) return std::nullopt;
  return out;
}

// One pass in creation order: a solution that brings back an earlier metavariable is not
// substituted again.
// A solution that the names of the current value show cannot change it is not substituted;
// the names are worked out again only after a substitution changed the value. An entry solved
// only through the context's recorded solutions is not even read while the value neither has
// its metavariable nor binds a text that a recorded solution has.
template <class T>
T instantiate_metavar(const Ctx& ctx, const T& t, bool types_too) {
  CtxCell* top = CtxAccess::top(ctx);
  if (!top || !top->uvar) return t;
  Solved* l = CtxAccess::log(ctx);
  // Without recorded solutions only the entries solved as pushed can change the value.
  if (!l && !top->solved) return t;
  // Few cells to go through, newest first: without recorded solutions, those solved as
  // pushed; else every metavariable's.
  Borrowed<CtxCell*> list;
  std::vector<CtxCell*>& cells = *list;
  CtxCell* first = l ? top->uvar : top->solved;
  auto older = [&](CtxCell* c) { return !c->next ? nullptr : l ? c->next->uvar : c->next->solved; };
  for (CtxCell* c = first; c && cells.size() < kManySolutions; c = older(c)) cells.push_back(c);
  T out = t;
  if (cells.size() < kManySolutions) {
    for (auto it = cells.rbegin(); it != cells.rend(); ++it) {
      // The solution as it stands, when substituting it gives what its entry as read would.
      StandingSolution standing = l ? standing_solution(ctx, *it) : StandingSolution{};
      const UvarRes& res = standing.res ? *standing.res : entry_at(*it, l).res;
      if (!res.is_resolved()) continue;
      if (!types_too && res.kind == UvarRes::Kind::ResolvedTp) continue;
      out = UvarSubst(res, Id::gen((*it)->uvar_text)).apply(out);
    }
    return out;
  }
  // Many solutions: grafted in one walk where that gives what the pass gives. (Below, the pass
  // over few solutions substitutes even those that the value lacks, and a term solution's type
  // must then have a weak form, which a graft does not ask.)
  {
    Graft graft(ctx, types_too);
    T g = graft.apply(t);
    if (!graft.failed()) return g;
  }
  TermNames names;
  names.add(out);
  names.seal();
  // Nothing to substitute into and no binder to rename: every solution leaves it as it is.
  if (names.inert()) return out;
  bool capturing = names.binds_a_solution_name();

  // One cell of the pass. The names of the solution last substituted, if it changed the value.
  const TermNames* brought = nullptr;
  auto visit = [&](CtxCell* c) {
    // Passed over unread when the value lacks the metavariable and binds no text that the
    // solution as read can have: one of the entry as pushed, or of a recorded solution.
    if (!capturing && !names.has_gen(c->uvar_text) &&
        (c->solved != c || !names.binds_a_name_of(entry_names(c->box->first))))
      return;
    // The solution as it stands, when substituting it gives what its entry as read would.
    StandingSolution standing = l ? standing_solution(ctx, c) : StandingSolution{};
    const EntryVersion* v = standing.res ? nullptr : &version_at(*c->box.get(), l);
    const UvarRes& res = standing.res ? *standing.res : v->entry.res;
    if (!res.is_resolved()) return;
    // A type solution leaves terms as they are.
    if (!types_too && res.kind == UvarRes::Kind::ResolvedTp) return;
    const TermNames& sol = standing.res ? *standing.names : entry_names(*v);
    if (substitution_keeps_names(names, c->uvar_text, sol)) return;
    // The value's names are carried over from the old ones (the solution's added, and the
    // binders drawn), not worked out again from a walk of the new value.
    DrawRecord drawn;
    T next = UvarSubst(res, Id::gen(c->uvar_text)).apply(out);
    if (!next.same_node(out)) {
      out = std::move(next);
      names = TermNames::after_substitution(names, sol, drawn.z_numbers());
      capturing = names.binds_a_solution_name();
      brought = &sol;
    }
  };
  // The pass over every cell newer than depth d, in order.
  auto walk_from = [&](std::uint32_t d) {
    cells.clear();
    for (CtxCell* c = first; c && c->depth > d; c = older(c)) cells.push_back(c);
    for (auto it = cells.rbegin(); it != cells.rend(); ++it) visit(*it);
    return out;
  };
  if (!l || capturing) return walk_from(0);

  // With recorded solutions the context holds every metavariable's entry, and the value few:
  // the pass meets, in order, only the cells of the metavariables that the value has (the
  // solutions substituted bring more, met if newer than the cell substituted) and those
  // solved as pushed. Where a text has more than one cell, or the value comes to bind a text
  // of a recorded solution, the rest of the pass goes through every cell.
  Borrowed<CtxCell*> queue;  // a heap, the oldest cell on top
  auto newer = [](const CtxCell* a, const CtxCell* b) { return a->depth > b->depth; };
  // A new mark for this pass; when the marks wrap around, the old ones are cleared.
  if (++run_state.instantiate_marks == 0) {
    for (GenRow& r : run_state.gen_rows) r.mark = 0;
    run_state.instantiate_marks = 1;
  }
  const std::uint32_t mark = run_state.instantiate_marks;
  bool every_cell = false;
  auto enqueue = [&](CtxCell* c) {
    queue->push_back(c);
    std::push_heap(queue->begin(), queue->end(), newer);
  };
  // Queues the cell of the Gen numbered n when newer than depth d; a text is asked once.
  auto queue_gen = [&](std::uint32_t n, std::uint32_t d) {
    GenRow& row = GenNumbers::row(n);
    if (row.mark == mark) return;
    row.mark = mark;
    // The cells of an untracked text are found only by a walk: one walk of them all, then.
    if (!row.tracked) {
      every_cell = true;
      return;
    }
    CtxCell* c = nullptr;
    const int found = uvar_cells_in(ctx, GenNumbers::text(n), c);
    if (found >= 2) every_cell = true;
    if (found == 1 && c->depth > d) enqueue(c);
  };
  for (CtxCell* c = top->solved; c; c = c->next ? c->next->solved : nullptr) {
    GenRow& row = GenNumbers::row(GenNumbers::of(c->uvar_text));
    // A second solved cell of one text, or an untracked one.
    if (row.mark == mark || !row.tracked) every_cell = true;
    row.mark = mark;
    CtxCell* only = nullptr;
    if (uvar_cells_in(ctx, c->uvar_text, only) >= 2) every_cell = true;
    enqueue(c);
  }
  names.for_each_gen_number([&](std::uint32_t n) { queue_gen(n, 0); });
  if (every_cell) return walk_from(0);
  while (!queue->empty()) {
    std::pop_heap(queue->begin(), queue->end(), newer);
    CtxCell* c = queue->back();
    queue->pop_back();
    brought = nullptr;
    visit(c);
    if (brought) {
      if (capturing) return walk_from(c->depth);
      // The value's new Gens are the solution's: its names cover what the substitution added.
      brought->for_each_gen_number([&](std::uint32_t n) { queue_gen(n, c->depth); });
      if (every_cell) return walk_from(c->depth);
    }
  }
  return out;
}

}  // namespace

bool any_solved(const Ctx& ctx, const std::vector<Sym>& texts) {
  for (Sym s : texts) {
    CtxCell* c = nullptr;
    if (uvar_cells_in(ctx, s, c) > 0 && solved_at(*c->box.get(), CtxAccess::log(ctx))) return true;
  }
  return false;
}

Tp instantiate_metavar_tp(const Ctx& ctx, const Tp& t) { return instantiate_metavar(ctx, t, true); }

Tm instantiate_metavar_tm(const Ctx& ctx, const Tm& m) {
  return instantiate_metavar(ctx, m, false);
}

Ctx add_unification_equations_tp(const Ctx& ctx, const std::vector<std::pair<Tp, Tp>>& eqs) {
  Ctx out = ctx;
  for (auto it = eqs.rbegin(); it != eqs.rend(); ++it)
    out = out.push(CtxEntry::eq_tp(it->first, it->second));
  return out;
}

Ctx add_unification_equations_tm(const Ctx& ctx, const std::vector<TmEquation>& eqs) {
  Ctx out = ctx;
  for (auto it = eqs.rbegin(); it != eqs.rend(); ++it)
    out = out.push(CtxEntry::eq_tm(it->left, it->right, it->type, it->assump));
  return out;
}

// ---------------------------------------------------------------------------------------------
// Metavariables for imitation.

std::pair<Ctx, std::vector<std::string>> new_metavars_tm(const Ctx& ctx, const Tp& a,
                                                         const Spine& sp,
                                                         const std::vector<Id>& vars,
                                                         const SigPair& sig) {
  // A family or constant without arguments, the most common case, needs no spine.
  if (sp.empty()) return {ctx, {}};
  std::vector<Tm> var_terms;
  for (const Id& v : vars) var_terms.push_back(mk_var(v));
  const Spine applied(std::move(var_terms));

  Ctx cur = ctx;
  Tp b = a;
  std::vector<std::string> names;
  for (std::size_t i = 0; i < sp.size(); ++i) {
    if (b.is_type() || b.is_cotype()) fail("unif187: Should not be Type/CoType");
    if (b.is_family_app()) fail("unif188: not enough pi types to destruct");
    const Tp d = b.domain();
    Tp t = abstract_over_tp(cur, vars, d, sig);
    auto [next, u] = new_metavar_tm(cur, t);
    cur = std::move(next);
    const WeakTp w = to_weak(d);
    // Later domains see this argument as the metavariable applied to the variables.
    Tm e = eta_expand(mk_head_spine(Id::gen(u), applied), w);
    b = h_sub_in_tp(e, w, b.binder(), b.pi_body());
    names.push_back(std::move(u));
  }
  return {cur, names};
}

}  // namespace sigcheck
