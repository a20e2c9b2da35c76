#pragma once
// The typing context threaded through reconstruction and unification: bound variables,
// implicit free variables, metavariables with their solutions, and queued unification
// equations. A context is an immutable list, newest entry first, sharing tails; every
// operation returns a new context.
//
// Also: lookups of names in the context and the two signatures, scopes, name resolution,
// abstraction over variables, metavariable creation and solution. The signatures' index and
// scans are in signature_index.h, the printing of contexts in context_print.h; both come with
// this header.

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "ast.h"
#include "context_print.h"
#include "hereditary_substitution.h"
#include "signature_index.h"

namespace sigcheck {

// ----- Metavariable sorts and resolutions -----
enum class UvarSort : std::uint8_t { UvarTp, UvarTm };

struct UvarRes {
  enum class Kind : std::uint8_t { Unresolved, ResolvedTp, ResolvedTm };
  Kind kind = Kind::Unresolved;
  Tp tp;  // ResolvedTp: the solution S; ResolvedTm: the solution's type A
  Tm tm;  // ResolvedTm: the solution M

  static UvarRes unresolved() { return UvarRes{}; }
  static UvarRes resolved_tp(Tp s) { return UvarRes{Kind::ResolvedTp, std::move(s), Tm()}; }
  static UvarRes resolved_tm(Tm m, Tp a) {
    return UvarRes{Kind::ResolvedTm, std::move(a), std::move(m)};
  }
  bool is_resolved() const { return kind != Kind::Unresolved; }
};
bool operator==(const UvarRes& a, const UvarRes& b);

// ----- Assumptions of a term equation: pairs of definitions applied to plain variables -----
struct AssumpComp {
  Id head;
  std::vector<Id> args;
};
bool operator==(const AssumpComp& a, const AssumpComp& b);
using Assumption = std::pair<AssumpComp, AssumpComp>;

// The assumptions under which a term equation is compared: a persistent list, newest first.
// An equation queued under one more assumption shares the list that it extends, so a chain of
// n nested comparisons holds n cells, not n copies of growing lists.
struct AssumpCell : Node {
  AssumpCell(Assumption a, Rc<AssumpCell> n)
      : Node(NodeKind::Assump), item(std::move(a)), next(std::move(n)) {}
  Assumption item;
  Rc<AssumpCell> next;
};

class Assump {
 public:
  Assump() = default;
  // The pairs in list order: the first one is the newest.
  Assump(std::initializer_list<Assumption> items);
  bool empty() const { return !cell_; }
  // The newest pair and the list without it; the list must not be empty.
  const Assumption& front() const { return cell_->item; }
  Assump rest() const { return Assump(cell_->next); }
  // A new list with a in front of this one, sharing it.
  Assump push(Assumption a) const;
  std::size_t size() const;  // linear
  bool same_list(const Assump& o) const { return cell_.get() == o.cell_.get(); }

  // Newest first.
  class iterator {
   public:
    using value_type = Assumption;
    using difference_type = std::ptrdiff_t;
    iterator() = default;
    explicit iterator(const AssumpCell* c) : c_(c) {}
    const Assumption& operator*() const { return c_->item; }
    const Assumption* operator->() const { return &c_->item; }
    iterator& operator++() {
      c_ = c_->next.get();
      return *this;
    }
    iterator operator++(int) {
      iterator old = *this;
      ++*this;
      return old;
    }
    bool operator==(const iterator& o) const { return c_ == o.c_; }

   private:
    const AssumpCell* c_ = nullptr;
  };
  iterator begin() const { return iterator(cell_.get()); }
  iterator end() const { return iterator(); }

 private:
  explicit Assump(Rc<AssumpCell> c) : cell_(std::move(c)) {}
  Rc<AssumpCell> cell_;
};
// Element by element; lists that share their cells are equal at once.
bool operator==(const Assump& a, const Assump& b);

// ----- Entries -----
enum class EntryKind : std::uint8_t { CtxRegular, CtxFree, CtxUvar, CtxEqTp, CtxEqTm };

// One entry; which fields are meaningful depends on the kind:
//   CtxRegular(id, tp)           a bound variable (Name) or a term metavariable's type (Gen)
//   CtxFree(text, tp)            an implicit free variable
//   CtxUvar(text, sort, res)     a metavariable; text is its "u_" name
//   CtxEqTp(tp, tp2)             a queued equation between types
//   CtxEqTm(tm, tm2, tp, assump) a queued equation between terms at type tp
struct CtxEntry {
  EntryKind kind;
  Id id;     // CtxRegular
  Sym text;  // CtxFree, CtxUvar
  Tp tp, tp2;
  Tm tm, tm2;
  UvarSort sort = UvarSort::UvarTp;
  UvarRes res;
  Assump assump;

  static CtxEntry regular(Id x, Tp a);
  static CtxEntry free(Sym s, Tp a);
  static CtxEntry uvar(Sym u, UvarSort k, UvarRes r);
  static CtxEntry eq_tp(Tp a, Tp b);
  static CtxEntry eq_tm(Tm m, Tm n, Tp a, Assump l);
};
bool operator==(const CtxEntry& a, const CtxEntry& b);

// Who a context is, as a memo key: equal for two contexts exactly when same_list holds.
struct CtxIdentity {
  const void* cells = nullptr;
  const void* solutions = nullptr;
  bool operator==(const CtxIdentity& o) const {
    return cells == o.cells && solutions == o.solutions;
  }
  bool operator!=(const CtxIdentity& o) const { return !(*this == o); }
};

// The context: a persistent list, newest first, and the solutions of metavariables recorded
// since its entries were made that they have not taken in yet. Entries are read as they stand
// with those solutions substituted, oldest solution first: that is what a context whose every
// solution went into every entry at once would hold.
class Ctx {
 public:
  Ctx() = default;
  bool empty() const { return !cell_; }
  // The newest entry and the context without it; the context must not be empty. An entry read
  // stays valid while a context holds its cell.
  const CtxEntry& front() const;
  Ctx rest() const;
  // A new context with e in front of this one.
  Ctx push(CtxEntry e) const;
  // The entries, newest first (linear). Contexts rebuilt above a changed entry share the
  // entries that stay, so two cells may hold the same entry: an address names a value, not a
  // cell.
  std::vector<const CtxEntry*> entries() const;
  // The newest queued equation (CtxEqTp or CtxEqTm), or null when there is none; found without
  // a walk.
  const CtxEntry* newest_equation() const;
  bool same_list(const Ctx& o) const { return identity() == o.identity(); }
  // Null for the empty context without solutions, and never reused while a context holds the
  // list (a key for memos).
  CtxIdentity identity() const { return CtxIdentity{cell_.get(), log_.get()}; }

 private:
  friend struct CtxAccess;
  Ctx(Rc<Node> c, Rc<Node> log) : cell_(std::move(c)), log_(std::move(log)) {}
  // The first cell, whose layout is the context's own; held by its base, so that copies and
  // destruction stay inline. And the newest solution recorded, or null.
  Rc<Node> cell_;
  Rc<Node> log_;
};

// The newest queued equation (CtxEqTp or CtxEqTm) taken out: the context without it, the
// entries newer than it linked again in order (shared, not copied), and the equation, which
// lives in a cell of ctx; nullopt when there is none.
std::optional<std::pair<Ctx, const CtxEntry*>> take_newest_equation(const Ctx& ctx);

// Whether the newest CtxUvar entry of one of the texts holds a solution.
bool any_solved(const Ctx& ctx, const std::vector<Sym>& texts);

// ----- Lookup results -----
enum class LookupKind : std::uint8_t { IdRegular, IdFree, IdUvar, IdConstant, IdRecConstant };

struct Lookup {
  Tp type;
  LookupKind kind;
  int count = 0;  // IdConstant: the implicit-parameter count
  Tm body;        // IdRecConstant: the definition's body
};

struct WeakLookup {
  WeakTp type;
  LookupKind kind;
  int count = 0;
  Tm body;
};

// ----- Creating metavariables (each draws one "u_" name; neither fails) -----
// CtxUvar(u, UvarTp, unresolved) in front of ctx.
std::pair<Ctx, std::string> new_metavar_tp(const Ctx& ctx);
// CtxRegular(Gen u, a), then CtxUvar(u, UvarTm, unresolved), in front of ctx.
std::pair<Ctx, std::string> new_metavar_tm(const Ctx& ctx, const Tp& a);

// ----- Lookups and scopes (by text alone: a Name finds a Gen's entry and the other way) -----
// How many cells of live contexts bind the text s (CtxRegular and CtxFree entries): while none
// does, every lookup of s goes to the signatures.
std::uint32_t live_bindings(Sym s);
// Reads ahead, for the arguments sp[from, to), what looking their heads up will read: their
// nodes, texts, rows of bindings and newest binding cells, a stage at a time, so that the misses
// of one stage overlap. Changes nothing.
void warm_lookups(const Spine& sp, std::size_t from, std::size_t to);
// The newest binding named like x, else find_id_sig_local; nothing if the name is nowhere.
std::optional<Lookup> find_id(const Ctx& ctx, const Id& x, const SigPair& sig);
// The local signature, then the global one. Fails "malformed local signature [decl]/[def]: ..."
// on an ill-formed entry passed before the match.
std::optional<Lookup> find_id_sig_local(const Sym& s, const SigPair& sig);
// Definitions only. Fails "malformed global signature: ..." or, for a definition whose body is
// not checked yet, "definitions can only be forward referenced in defintiion body, ...".
std::optional<Lookup> find_id_sig_global(const Sym& s, std::span<const Dec> global,
                                         const SigIndex* index = nullptr);
// Fails "tcc85: lookup not found\n when looking up X in context " + the context line.
Lookup lookup_id(const Ctx& ctx, const Id& x, const SigPair& sig);
// As find_id, but a metavariable's entry gives IdRegular and the type is weak (to_weak may
// fail). Fails "tcc88: lookup not found when looking up X".
struct EntryVersion;
// A binding found is given in *at and its cell in *cell, when asked.
struct CtxCell;
WeakLookup lookup_id_weaktp(const Ctx& ctx, const Id& x, const SigPair& sig,
                            const EntryVersion** at = nullptr, const CtxCell** cell = nullptr);
// The bindings at which the test of a long pattern found its variables in ctx (lookup_id_weaktp),
// for an abstraction over the same variables in the same context to read their types from.
// at and cells hold the bindings of the pattern's variables from index `base` on, and vars the
// variables from index `vbase` on; those below are the kept ones (reuse_pattern_bindings).
// Returns what names this keeping (abstract_over_tp's `kept_as`), or 0 when nothing was kept.
std::uint64_t keep_pattern_bindings(const Ctx& ctx, const Spine& sp, const std::vector<Id>& vars,
                                    const std::vector<const EntryVersion*>& at,
                                    const std::vector<const CtxCell*>& cells, std::size_t reused,
                                    std::size_t base, std::size_t vbase);
// The variables kept by the last keep_pattern_bindings, until the next one.
const std::vector<Id>& kept_pattern_vars();
// The test of a long pattern that begins with the very arguments of the last one kept, in that
// test's context with a few cells on top, none of them binding a text that another live cell
// binds: each of those arguments is found where it was, and the test takes their variables
// and bindings as they were rather than looking them up again. The bindings stay where they
// are kept while no entry has gained a version since (in_kept), and so do the variables then if
// leave_vars; else they are appended to at and cells as this context reads them, and to vars.
// Returns how many arguments it took (0 for none); `fresh` gets the binding cells on top, the only
// ones where a later argument can be found without repeating an earlier one.
std::size_t reuse_pattern_bindings(const Ctx& ctx, const Spine& sp, std::vector<Id>& vars,
                                   std::vector<const EntryVersion*>& at,
                                   std::vector<const CtxCell*>& cells,
                                   std::vector<const CtxCell*>& fresh, bool leave_vars,
                                   bool& in_kept);

// Runs f in the scope of binder x : a (nothing opened for the placeholder). f returns the
// context it ends in, alone or with its value as a std::pair<Ctx, T>; the context comes back
// without the binding.
template <class F>
std::invoke_result_t<F&, const Ctx&> with_new_name(const Ctx& ctx, const Id& x, const Tp& a, F&& f);
// Without the newest CtxRegular whose identifier equals x (kind and text); the rest in order.
Ctx remove_first_name(const Ctx& ctx, const Id& x);
// remove_first_name of each of xs in turn, the first first, with the entries above the
// bindings linked again once rather than once for each.
Ctx remove_first_names(const Ctx& ctx, std::span<const Id> xs);

// Whether the first byte is not one of 'a' to 'z' (false for the empty text): an unknown name
// like that ("Nat", "1x", "_x") becomes an implicit free variable.
bool starts_non_lowercase(const std::string& s);

struct Resolved {
  Ctx ctx;
  Id id;
  std::optional<Lookup> found;  // empty only when find_id found nothing for a Gen
};
// Resolves the head of an application; an unknown name not starting with a-z becomes an
// implicit free variable. Fails "tcc68: name S not found in context".
Resolved resolve_id(const Ctx& ctx, const Id& x, const SigPair& sig);

// The variables in scope (Name bindings and free variables), oldest first; and the free
// variables alone. With each, the version of its entry as the context reads it, valid while the
// context lives, which keeps the variable's term (var_term) once made; the type is the entry's.
struct VarInScope {
  Id id;
  const Tp* tp;
  const EntryVersion* version;
};
// The listing is the run's, valid until the next of the same kind (variables, free variables).
const std::vector<VarInScope>& collect_all_vars(const Ctx& ctx);
const std::vector<VarInScope>& collect_all_free_vars(const Ctx& ctx);
// The variable eta-expanded at its type, eta_expand(mk_var(v.id), to_weak(v.tp)), as a
// metavariable over the variables in scope is applied to it. At a type that is no Pi type that
// is the bare variable, which its entry keeps: the applications of one check share it.
Tm var_term(const VarInScope& v);
// var_term of each variable of collect_all_vars (ctx), or of collect_all_free_vars (ctx), as a
// spine: what a metavariable over the variables in scope is applied to. Successive holes share
// the array of the terms that they have in common.
Spine all_var_terms(const Ctx& ctx);
Spine all_free_var_terms(const Ctx& ctx);

// Pi over the variables, the first outermost, each typed as find_id finds it. Fails "tcc97: name
// not found in context" or "tcc96: cannot abstract over non-bound variables" (bound and free
// variables only); the innermost binder is built first, so the last unfit variable decides.
// `kept_as`: what check_spine_is_pattern gave for the test that found vars, if it did.
Tp abstract_over_tp(const Ctx& ctx, const std::vector<Id>& vars, const Tp& b, const SigPair& sig,
                    std::uint64_t kept_as = 0);
// Records that the bare spine sp, whose pattern p a solution s was just abstracted over
// (abstract_over_tp), feeds s its own binders (keep_fed_own): sp's arguments are the bare
// names of p, which are s's binders. Nothing is recorded for any other s.
void note_fed_own_pattern(const Spine& sp, const std::vector<Id>& p, const Tp& s);
// (Lam over the variables of m, Pi over them of b), typed by lookup_id, whose failure passes.
std::pair<Tm, Tp> abstract_over_tm_tp(const Ctx& ctx, const std::vector<Id>& vars,
                                      const std::pair<Tm, Tp>& mb, const SigPair& sig);

// ----- Metavariable solutions and queued equations -----
// One term metavariable per argument of sp, typed by a's successive domains closed over vars;
// later domains see each as itself applied to vars. Fails "unif187: Should not be
// Type/CoType" or "unif188: not enough pi types to destruct" when a's Pi chain runs out.
std::pair<Ctx, std::vector<std::string>> new_metavars_tm(const Ctx& ctx, const Tp& a,
                                                         const Spine& sp,
                                                         const std::vector<Id>& vars,
                                                         const SigPair& sig);
// The resolution res of Gen u substituted into m or t.
// Fails "tcc102: cannot subst unresolved uvar" when res (looked at) is unresolved.
Tm subst_uvar_in_tm(const UvarRes& res, const Id& u, const Tm& m);
Tp subst_uvar_in_tp(const UvarRes& res, const Id& u, const Tp& t);
// Records res as u's solution and substitutes it into every entry, oldest first. Fails
// "tcc100: Already resolved metavar ..." or, after the rebuild, "tcc158: ...".
Ctx resolve_metavar(const Ctx& ctx, const std::string& u, const UvarRes& res);
// Every solution of ctx substituted once, oldest metavariable first.
Tp instantiate_metavar_tp(const Ctx& ctx, const Tp& t);
Tm instantiate_metavar_tm(const Ctx& ctx, const Tm& m);
// The first pair becomes the newest entry.
Ctx add_unification_equations_tp(const Ctx& ctx, const std::vector<std::pair<Tp, Tp>>& eqs);
struct TmEquation {
  Tm left, right;
  Tp type;
  Assump assump;
};
Ctx add_unification_equations_tm(const Ctx& ctx, const std::vector<TmEquation>& eqs);

// ----- Implementation of the template -----
template <class F>
std::invoke_result_t<F&, const Ctx&> with_new_name(const Ctx& ctx, const Id& x, const Tp& a,
                                                   F&& f) {
  if (x.is_placeholder()) return f(ctx);
  auto r = f(ctx.push(CtxEntry::regular(x, a)));
  if constexpr (std::is_same_v<decltype(r), Ctx>) {
    return remove_first_name(r, x);
  } else {
    r.first = remove_first_name(r.first, x);
    return r;
  }
}

}  // namespace sigcheck
