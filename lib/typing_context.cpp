#include "typing_context.h"

#include <algorithm>
#include <cassert>

#include "borrowed.h"
#include "failure.h"
#include "flags.h"
#include "hereditary_substitution.h"
#include "run.h"
#include "uid.h"

namespace sigcheck {

// An entry with the names of its terms, worked out when first asked for. Cells that hold the
// same entry share one: a context rebuilt above a changed entry re-links the entries that stay,
// and copies none.
struct EntryBox : Node {
  explicit EntryBox(CtxEntry e) : Node(&delete_as<EntryBox>), entry(std::move(e)) {}
  // Not part of the entry's value. First, beside the count: a solution's pass over a context
  // reads the two and little else of most entries.
  mutable std::optional<TermNames> names;
  const CtxEntry entry;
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
  CtxCell* solved;
  CtxCell* equation;  // the nearest queued equation at or below this cell
  CtxCell* jump;
  CtxCell* older_same = nullptr;  // binding cells only: the live ones of the same text
  CtxCell* newer_same = nullptr;
  std::uint64_t bound;
  std::uint64_t var_bound;
  std::uint32_t depth;
  // Copied from a CtxUvar entry, so that a solution's pass finds the metavariable's own entry,
  // and passes over unsolved ones, without reading the entries.
  bool is_uvar;
  Sym uvar_text;
};

namespace {

// The binding table (run.h) of the run.
BindingTable& bindings = run_state.bindings;

}  // namespace

// A context's first cell, and the context that a cell heads. Cells are never changed once built
// (but for the links between the cells of one text, which their constructors and destructors
// keep), so walks pass plain pointers; a cell met while walking a context is kept alive by that
// context, so taking a new reference to it is safe.
struct CtxAccess {
  static CtxCell* top(const Ctx& ctx) { return static_cast<CtxCell*>(ctx.cell_.get()); }
  static Ctx of(CtxCell* c) { return Ctx(Rc<Node>(c)); }
  // A new context with the entry of box in front of ctx.
  static Ctx push(const Ctx& ctx, Rc<EntryBox> box) {
    return of(new CtxCell(std::move(box), Rc<CtxCell>(top(ctx))));
  }
};

namespace {

bool is_binding(EntryKind k) { return k == EntryKind::CtxRegular || k == EntryKind::CtxFree; }

// The text that a binding entry binds.
Sym binding_text(const CtxEntry& e) { return e.kind == EntryKind::CtxFree ? e.text : e.id.sym(); }

// The binding chain: from a cell's nearest binding, the one older than that.
CtxCell* next_binding(CtxCell* c) { return c->next ? c->next->binding : nullptr; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Cells and contexts.

CtxCell::CtxCell(Rc<EntryBox> b, Rc<CtxCell> n)
    : Node(&delete_as<CtxCell>), box(std::move(b)), next(std::move(n)) {
  const CtxEntry& entry = box->entry;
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
  const bool is_equation = entry.kind == EntryKind::CtxEqTp || entry.kind == EntryKind::CtxEqTm;
  equation = is_equation ? this : older ? older->equation : nullptr;
  depth = older ? older->depth + 1 : 1;
  // Jump twice as far as the cell below when its jump and its jump's jump span equal
  // stretches; otherwise one step.
  if (older && older->jump && older->jump->jump &&
      older->depth - older->jump->depth == older->jump->depth - older->jump->jump->depth)
    jump = older->jump->jump;
  else
    jump = older;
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
  }
}

CtxCell::~CtxCell() {
  const CtxEntry& entry = box->entry;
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

const CtxEntry& Ctx::front() const { return CtxAccess::top(*this)->box->entry; }
Ctx Ctx::rest() const { return CtxAccess::of(CtxAccess::top(*this)->next.get()); }
Ctx Ctx::push(CtxEntry e) const {
  return CtxAccess::push(*this, Rc<EntryBox>(new EntryBox(std::move(e))));
}

std::vector<const CtxEntry*> Ctx::entries() const {
  std::vector<const CtxEntry*> out;
  for (const CtxCell* c = CtxAccess::top(*this); c; c = c->next.get())
    out.push_back(&c->box->entry);
  return out;
}

const CtxEntry* Ctx::newest_equation() const {
  const CtxCell* c = CtxAccess::top(*this);
  return c && c->equation ? &c->equation->box->entry : nullptr;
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

std::pair<Ctx, std::string> new_metavar_tp(const Ctx& ctx) {
  std::string u = nextu();
  return {ctx.push(CtxEntry::uvar(Sym::intern(u), UvarSort::UvarTp, UvarRes::unresolved())), u};
}

std::pair<Ctx, std::string> new_metavar_tm(const Ctx& ctx, const Tp& a) {
  std::string u = nextu();
  Sym s = Sym::intern(u);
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

// The newest binding whose text is s, or null. Lookups compare texts only: a Name finds a
// metavariable's type entry and a Gen finds a bound variable. A text that no live cell binds
// is not looked for, and the walk stops at the first cell below which no binding can have it.
const CtxEntry* find_binding(const Ctx& ctx, Sym s) {
  const TextBindings* row = bindings.find(s);
  if (!row || row->live == 0) return nullptr;
  // The live cells that bind s, newest first. Every cell above another in a list was made
  // after it, so the newest of them that lies in this context is the answer; when all have
  // been asked, none lies here. Past a few, the context is walked instead.
  constexpr int kAsk = 8;
  CtxCell* top = CtxAccess::top(ctx);
  if (!top) return nullptr;
  int asked = 0;
  for (const CtxCell* c = row->newest; c; c = c->older_same) {
    if (++asked > kAsk) break;
    if (top->depth >= c->depth && at_depth(top, c->depth) == c) return &c->box->entry;
    if (!c->older_same) return nullptr;
  }
  const std::uint64_t bit = s.bloom();
  if (row->gen == 0) {
    // No metavariable's entry has this text: only the variables can match, and the walk
    // passes over the metavariables' entries, which a check makes by the hundred.
    for (CtxCell* c = top->var; c && (c->var_bound & bit) == bit;
         c = c->next ? c->next->var : nullptr) {
      const CtxEntry& e = c->box->entry;
      if (binding_text(e) == s) return &e;
    }
    return nullptr;
  }
  for (CtxCell* c = top->binding; c && (c->bound & bit) == bit; c = next_binding(c)) {
    const CtxEntry& e = c->box->entry;
    if (binding_text(e) == s) return &e;
  }
  return nullptr;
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

std::optional<Lookup> find_id(const Ctx& ctx, const Id& x, const SigPair& sig) {
  if (const CtxEntry* e = find_binding(ctx, x.sym())) {
    if (e->kind == EntryKind::CtxFree) return Lookup{e->tp, LookupKind::IdFree, 0, Tm()};
    return Lookup{e->tp, e->id.is_gen() ? LookupKind::IdUvar : LookupKind::IdRegular, 0, Tm()};
  }
  return find_id_sig_local(x.sym(), sig);
}

std::optional<Lookup> find_id_sig_local(const Sym& s, const SigPair& sig) {
  if (auto i = scan_local_sig(s, sig.local, sig.local_index)) return dec_lookup(sig.local[*i]);
  return find_id_sig_global(s, sig.global, sig.global_index);
}

std::optional<Lookup> find_id_sig_global(const Sym& s, std::span<const Dec> global,
                                         const SigIndex* index) {
  auto i = scan_global_sig(s, global, index);
  if (!i) return std::nullopt;
  const Dec& d = global[*i];
  // During the first pass a definition's count is still absent: its body is unchecked.
  if (d.n_implicit != 0)
    fail(
        "definitions can only be forward referenced in defintiion body, encoutered \n"
        "              a definition with same name but is unchecked. ");
  return dec_lookup(d);
}

Lookup lookup_id(const Ctx& ctx, const Id& x, const SigPair& sig) {
  if (auto r = find_id(ctx, x, sig)) return *r;
  fail("tcc85: lookup not found\n when looking up " + ds_id(x) + " in context " + ds_ctx_line(ctx));
}

WeakLookup lookup_id_weaktp(const Ctx& ctx, const Id& x, const SigPair& sig) {
  // Unlike find_id, a metavariable's type entry counts as a plain binding here.
  if (const CtxEntry* e = find_binding(ctx, x.sym()))
    return WeakLookup{to_weak(e->tp),
                      e->kind == EntryKind::CtxFree ? LookupKind::IdFree : LookupKind::IdRegular, 0,
                      Tm()};
  if (auto r = find_id_sig_local(x.sym(), sig))
    return WeakLookup{to_weak(r->type), r->kind, r->count, r->body};
  fail("tcc88: lookup not found when looking up " + ds_id(x));
}

Ctx remove_first_name(const Ctx& ctx, const Id& x) {
  Borrowed<CtxCell*> newer;
  for (CtxCell* c = CtxAccess::top(ctx); c; c = c->next.get()) {
    if (c->box->entry.kind == EntryKind::CtxRegular && c->box->entry.id == x) {
      Ctx out = CtxAccess::of(c->next.get());
      for (auto it = newer->rbegin(); it != newer->rend(); ++it)
        out = CtxAccess::push(out, (*it)->box);
      return out;
    }
    newer->push_back(c);
  }
  return ctx;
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
  std::vector<Tm> args;
  for (const auto& [v, b] : collect_all_free_vars(ctx1))
    args.push_back(eta_expand(mk_var(v), to_weak(b)));
  Tp t = mk_family_app(Id::gen(u), Spine(std::move(args)));
  return Resolved{ctx1.push(CtxEntry::free(x.sym(), t)), x, Lookup{t, LookupKind::IdFree, 0, Tm()}};
}

std::vector<std::pair<Id, Tp>> collect_all_vars(const Ctx& ctx) {
  std::vector<std::pair<Id, Tp>> out;
  for (CtxCell* c = CtxAccess::top(ctx) ? CtxAccess::top(ctx)->var : nullptr; c;
       c = c->next ? c->next->var : nullptr) {
    const CtxEntry& e = c->box->entry;
    if (e.kind == EntryKind::CtxFree)
      out.emplace_back(Id::name(e.text), e.tp);
    else
      out.emplace_back(e.id, e.tp);
  }
  std::reverse(out.begin(), out.end());
  return out;
}

std::vector<std::pair<Id, Tp>> collect_all_free_vars(const Ctx& ctx) {
  std::vector<std::pair<Id, Tp>> out;
  CtxCell* c = CtxAccess::top(ctx) ? CtxAccess::top(ctx)->free : nullptr;
  for (; c; c = c->next ? c->next->free : nullptr)
    out.emplace_back(Id::name(c->box->entry.text), c->box->entry.tp);
  std::reverse(out.begin(), out.end());
  return out;
}

Tp abstract_over_tp(const Ctx& ctx, const std::vector<Id>& vars, const Tp& b, const SigPair& sig) {
  // Innermost binder first, so the last unfit variable decides the failure.
  Tp out = b;
  for (auto it = vars.rbegin(); it != vars.rend(); ++it) {
    auto r = find_id(ctx, *it, sig);
    if (!r) fail("tcc97: name not found in context");
    if (r->kind != LookupKind::IdRegular && r->kind != LookupKind::IdFree)
      fail("tcc96: cannot abstract over non-bound variables");
    out = mk_pi(*it, r->type, out);
  }
  return out;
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
// once, when first needed: that type is a Pi over every variable in scope, and a rebuild of a
// long context would otherwise pay for it at every entry.
//
// A batch substitution (one solution through a whole context) keeps a memo, so that the subterms
// that many entries share are rebuilt once and stay shared.
class UvarSubst {
 public:
  UvarSubst(const UvarRes& res, const Id& u, bool batch = false, const TermNames* names = nullptr)
      : res_(res), u_(u), batch_(batch), names_(names) {}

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
    if (!weak_) weak_ = to_weak(res_.tp);
    return *weak_;
  }
  void start_tm_memo() {
    if (batch_ && !memo_) memo_.emplace(res_.tm, weak(), u_, names_);
  }
  const UvarRes& res_;
  Id u_;
  bool batch_;
  const TermNames* names_;
  std::optional<WeakTp> weak_;
  std::optional<SubstMemo> memo_;
};

// The names of an entry's fields, worked out once and kept with the entry.
const TermNames& entry_names(const EntryBox& b) {
  if (!b.names) {
    const CtxEntry& e = b.entry;
    TermNames& t = b.names.emplace();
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
  }
  return *b.names;
}

// The names of a solution as a substitution sees them: those of the term or type substituted.
TermNames solution_names(const UvarRes& res) {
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

// Whether a rebuilt entry holds the very values of the old one, so the old cell can be kept.
bool unchanged(const CtxEntry& o, const Rewritten& n) {
  return same(o.tp, n.tp) && same(o.tp2, n.tp2) && same(o.tm, n.tm) && same(o.tm2, n.tm2) &&
         o.res.kind == n.res.kind && same(o.res.tp, n.res.tp) && same(o.res.tm, n.res.tm);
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
  // Newest first: a second solution is refused before anything is substituted.
  bool found = false;
  Borrowed<CtxCell*> list;
  std::vector<CtxCell*>& cells = *list;
  for (CtxCell* c = CtxAccess::top(ctx); c; c = c->next.get()) {
    if (c->is_uvar && c->uvar_text == us) {
      const CtxEntry& e = c->box->entry;
      if (e.res.is_resolved())
        fail("tcc100: Already resolved metavar " + e.text.str() + " as " + ds_uvar_res(e.res) +
             "\n when attempting to resolve " + u + " as " + ds_uvar_res(res));
      found = true;
    }
    cells.push_back(c);
  }

  // Oldest first. While every rebuilt entry is the old one, the old tail is kept as it is. An
  // entry whose names show that the substitution would give it back unchanged is not walked
  // (an unresolved res, which fails at the first substitution, is always walked).
  // A short context is rebuilt as it is: the names and the memo pay off over many entries.
  const bool many = cells.size() >= kManyEntries;
  const bool judge_by_names = many && res.is_resolved();
  const TermNames sol = judge_by_names ? solution_names(res) : TermNames();
  UvarSubst sub(res, Id::gen(us), many, judge_by_names ? &sol : nullptr);
  KeepsNames keeps(sol, us);
  Ctx out;
  bool sharing = true;
  for (auto it = cells.rbegin(); it != cells.rend(); ++it) {
    CtxCell* c = *it;
    const bool own = c->is_uvar && c->uvar_text == us;
    // An unsolved metavariable's entry holds no term to substitute into.
    const bool bare = c->is_uvar && !own && c->solved != c;
    if (bare || (!own && judge_by_names && keeps(entry_names(*c->box.get())))) {
      out = sharing ? CtxAccess::of(c) : CtxAccess::push(out, c->box);
      continue;
    }
    const EntryBox& box = *c->box.get();
    const CtxEntry& e = box.entry;
    // The rewritten fields first; the entry is copied only when one of them changed.
    Rewritten n{e.tp, e.tp2, e.tm, e.tm2, e.res};
    // Only rewritten entries need the names drawn, and only when judged by names.
    std::optional<DrawRecord> drawn;
    if (judge_by_names && !own) drawn.emplace();
    switch (e.kind) {
      case EntryKind::CtxRegular:
      case EntryKind::CtxFree:
        n.tp = sub.tp(e.tp);
        break;
      case EntryKind::CtxUvar:
        n.res = e.text == us ? res : sub.uvar(e.res);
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
    if (unchanged(e, n)) {
      out = sharing ? CtxAccess::of(c) : CtxAccess::push(out, c->box);
      continue;
    }
    sharing = false;
    CtxEntry copy = e;
    copy.tp = std::move(n.tp);
    copy.tp2 = std::move(n.tp2);
    copy.tm = std::move(n.tm);
    copy.tm2 = std::move(n.tm2);
    copy.res = std::move(n.res);
    Rc<EntryBox> changed(new EntryBox(std::move(copy)));
    // The names of the rewritten entry, from the old ones: no walk of the result. The own
    // entry, which now holds the solution and its type, is walked when first asked.
    if (judge_by_names && !own)
      changed->names = TermNames::after_substitution(entry_names(box), sol, drawn->z_numbers());
    out = CtxAccess::push(out, std::move(changed));
  }
  if (!found) fail("tcc158: resolution of univar not present in context");
  return out;
}

namespace {
// The cells of the solved metavariables, newest first (the caller goes through them backwards).
void solved_uvars(const Ctx& ctx, std::vector<CtxCell*>& out) {
  for (CtxCell* c = CtxAccess::top(ctx) ? CtxAccess::top(ctx)->solved : nullptr; c;
       c = c->next ? c->next->solved : nullptr)
    out.push_back(c);
}

// One pass in creation order: a solution that brings back an earlier metavariable is not
// substituted again.
// A solution that the names of the current value show cannot change it is not substituted;
// the names are worked out again only after a substitution changed the value.
template <class T>
T instantiate_metavar(const Ctx& ctx, const T& t, bool types_too) {
  if (!CtxAccess::top(ctx) || !CtxAccess::top(ctx)->solved) return t;
  Borrowed<CtxCell*> solved;
  solved_uvars(ctx, *solved);
  T out = t;
  if (solved->size() < kManySolutions) {
    for (auto it = solved->rbegin(); it != solved->rend(); ++it) {
      const CtxEntry& e = (*it)->box->entry;
      if (!types_too && e.res.kind == UvarRes::Kind::ResolvedTp) continue;
      out = UvarSubst(e.res, Id::gen(e.text)).apply(out);
    }
    return out;
  }
  TermNames names;
  names.add(out);
  names.seal();
  // Nothing to substitute into and no binder to rename: every solution leaves it as it is.
  if (names.inert()) return out;
  for (auto it = solved->rbegin(); it != solved->rend(); ++it) {
    const CtxEntry& e = (*it)->box->entry;
    // A type solution leaves terms as they are.
    if (!types_too && e.res.kind == UvarRes::Kind::ResolvedTp) continue;
    if (substitution_keeps_names(names, e.text, entry_names(*(*it)->box.get()))) continue;
    // The value's names are carried over from the old ones (the solution's added, and the
    // binders drawn), not worked out again from a walk of the new value.
    DrawRecord drawn;
    T next = UvarSubst(e.res, Id::gen(e.text)).apply(out);
    if (!next.same_node(out)) {
      out = std::move(next);
      names =
          TermNames::after_substitution(names, entry_names(*(*it)->box.get()), drawn.z_numbers());
    }
  }
  return out;
}

}  // namespace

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
