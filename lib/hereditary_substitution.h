#pragma once
// Syntactic operations on canonical terms: eta-expansion and eta-contraction, occurrence
// tests, capture-avoiding renaming, and hereditary substitution, which reduces as it
// substitutes so that every result stays canonical.
//
// Identifier equality is structural (kind and text). In Pi (y, A, B) the binder is bound in B
// only. Fresh names come from nextz, in the orders stated per function; they are visible in
// the output. Every function calls stack_guard() as it recurses.

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "ast.h"

namespace sigcheck {

// ----- Eta-expansion, eta-contraction, occurrences, renaming -----

// One lambda per arrow of w. A lambda keeps its binder and draws no name for its arrow; a
// head-spine draws z, expands z at the arrow's domain, and appends it to the spine.
Tm eta_expand(const Tm& m, const WeakTp& w);

// Strips lambdas whose variable is only passed on as the last argument; always a head-spine.
// Fails "unexpected placeholder" or "Cannot eta-contract lambda, last element does not match
// abstraction".
Tm hered_eta_contract(const Tm& m);
// h(m1..mn) without its last argument, which must contract to the bare variable x.
Tm removes_spine_tail(const Id& x, const Tm& m);

// Whether x occurs free (as a head; binders are no occurrences). In a Pi the domain is outside
// the binder's scope. The placeholder never occurs.
bool occurs_in_tm(const Id& x, const Tm& m);
bool occurs_in_spine(const Id& x, const Spine& sp);
bool occurs_in_tp(const Id& x, const Tp& t);

// Renames old to new_id, renaming a capturing binder to a fresh z first. Fails "cannot rename
// to a placeholder", "cannot rename to a gen" or "warning: Gen subst hs7" (checked, in that
// order, at every call before the term is looked at).
Tm rename_in_tm(const Id& new_id, const Id& old_id, const Tm& m);
Tp rename_in_tp(const Id& new_id, const Id& old_id, const Tp& t);

// ----- Hereditary substitution -----

// Applies m (of weak type w) to the arguments of sp, first argument first, reducing; a
// head-spine at an arrow draws one z per argument. Fails "h_sub 80 : type mismatch, cannot
// sub (feed) ..." when arguments remain at a non-arrow index. Appends no context line.
Tm h_sub_feed_spine(const Spine& sp, const Tm& m, const WeakTp& w);

// m with n (at index a) for x, feeding the substituted arguments to n where x is a head.
// Arguments go left to right before the feeding; a binder free in n is renamed to a fresh z
// first, even where x does not occur. Appends "\n when substituting tm ..." to a failure.
Tm h_sub_in_tm(const Tm& n, const WeakTp& a, const Id& x, const Tm& m);
// t with n (at index a) for x; a Pi's body before its domain. Fails "cannot substititute for
// type name" when x heads a family. Appends "\n when substituting tm ... into tp ...".
Tp h_sub_in_tp(const Tm& n, const WeakTp& a, const Id& x, const Tp& t);
// t with the type metavariable x instantiated by s. Fails for a Name x ("cannot substitute
// regular var for types, ...") and "hs165: type metavar occurs in temrs". Appends "\n when
// substituting tp ...".
Tp h_sub_tp_in_tp(const Tp& s, const Id& x, const Tp& t);
// s with the terms of sp fed into its leading Pi binders. Fails "hs180 : during metavar
// instantiation, spine length disagrees" when sp is longer than the Pi chain. Appends "\n
// when attempting to feed ..." once per argument level, the failing one included.
Tp h_sub_feed_spine_tp(const Spine& sp, const Tp& s);

// Whether weak types can be taken of t and of everything to_weak looks at in it.
bool weak_ok(const Tp& t);
// Whether no term or type below applies one of the identifiers `bound` to arguments or uses
// one as a family head. A walk of its own: solutions can be deep.
bool bound_used_bare(const Tm* m, const Tp* t, const std::vector<Id>& bound);
// Whether every domain of the leading Pi types of s has a weak type and s uses the names of
// their binders bare (bound_used_bare); for a term, the names of its leading lambdas. Feeding
// such a type or term the names of its first k binders then gives it back after them.
bool uses_own_binders_bare(const Tp& s);
bool uses_own_binders_bare(const Tm& m);
// A family without arguments whose head no live binder has: it uses no binder of a type that
// it lies in.
inline bool unbound_bare_family(const Tp& t) {
  if (!t.is_family_app() || !t.spine().empty()) return false;
  const Id& h = t.head();
  return !h.is_placeholder() && h.sym().term_binders() == 0;
}
// What a walk found of a long spine whose arguments are the bare names of the leading binders
// of s, one for each (a placeholder binder takes any argument): the type after those binders,
// and whether one of them is a name. Null when not known. A fact of the two structures alone,
// kept while s lives: the solution over the variables in scope is fed the very spine of its
// metavariable at each instantiation.
const Tp* known_fed_own(const Spine& sp, const Tp& s, bool& named);
void keep_fed_own(const Spine& sp, const Tp& s, const Tp* body, bool named);

// ----- Skipping and sharing work that a substitution would repeat -----

// The text of the Gen numbered n (the numbers of TermNames' sets).
Sym gen_text(std::uint32_t n);

// The texts in some terms and types: all their Gen heads and binders (the placeholder is
// none), and their free Name heads (or, for a term far larger as a tree than as a graph, all
// Name heads). Queries need seal(). Once sealed, the sets are immutable and shared, so that a
// cover of a substitution whose solution adds nothing new costs no copy of a set.
class TermNames {
 public:
  void add(const Tm& m);
  void add(const Tp& t);
  // As add(Pi (x1, T1, ... Pi (xn, Tn, b))), the chain given by its binders and domains, the
  // outermost first, when every Ti and b is an unbound_bare_family and the chain lies within
  // the walk's budget (fits_bare_chain): the same names, without a walk of the chain.
  static bool fits_bare_chain(std::size_t n);
  void add_bare_chain(const std::vector<Id>& binders, const std::vector<Tp>& domains, const Tp& b);
  void seal();
  bool has_gen(Sym s) const;
  // Whether s is a free Name head; exact only when exact() (the tree was walked).
  bool has_free_name(Sym s) const;
  bool exact() const { return exact_; }
  // No Gen head and no binder: no substitution of a solution changes such a term.
  bool inert() const;
  // Whether no live lambda or Pi type binds the text of a Gen head or a free Name head here,
  // so that no binder anywhere can capture a variable of these terms. Names that are not
  // exact() list more than the terms have, so a true answer holds for the terms as well.
  bool unbound_everywhere() const;
  // The or of the bloom bits of the texts that unbound_everywhere looks at (its Gens' and free
  // names'): a text born as a binder whose bits are not all among them cannot be one.
  std::uint64_t free_bloom() const { return gens_bloom_ | names_bloom_; }
  // Whether some binder here has a text that Sym::in_solutions counts.
  bool binds_a_solution_name() const;
  // f(text) for each Gen head and each free Name head; for each Gen head alone.
  template <class F>
  void for_each_name(F&& f) const;
  template <class F>
  void for_each_gen(F&& f) const;
  // f(n) for the dense number of each Gen head (the text is gen_text(n)).
  template <class F>
  void for_each_gen_number(F&& f) const;
  // Whether some binder here has the text of a free Name head or a Gen head of `of`.
  bool binds_a_name_of(const TermNames& of) const;
  // A cover of the names of what substituting a solution with the names `solution` into a
  // target with the names `target` made, while the "z_" names numbered `drawn` were drawn: no
  // name it lacks is in the result (the solution's names are added, and the binders drawn).
  // A cover serves every query above but may find more.
  static TermNames after_substitution(const TermNames& target, const TermNames& solution,
                                      const std::vector<std::uint64_t>& drawn);
  // The same names, sharing the sets; only of sealed names.
  TermNames sealed_copy() const;

  // The Gen heads as a bit set over dense numbers that the run gives the texts of Gen heads in
  // the order first sealed, from the word first_word on: the Gens of one declaration are
  // numbered close together, so the set is small and a union is an or of words.
  struct Gens : Node {
    Gens() : Node(NodeKind::NameGens) {}
    std::uint32_t first_word = 0;
    std::uint32_t count = 0;  // how many Gens
    std::vector<std::uint64_t> words;
  };
  // Texts in a sorted list without repeats (by Sym's order): `own`, or the first texts of a
  // longer list that `longer` holds.
  struct Texts : Node {
    Texts() : Node(NodeKind::NameTexts) {}
    std::span<const Sym> items;
    std::vector<Sym> own;
    Rc<Texts> longer;
  };

  // The names of the chains over the prefixes of one run of binders, each chain made when the
  // run has grown to it (abstract_over_tp): what add_bare_chain and seal give, sealed. Each
  // chain's binders are the first texts of one list, which grows in place while the binders
  // come in their texts' order; its free names are those of the run's domains and its body.
  class BareRun {
   public:
    // Binders and domains to add at the run's end: domains that are unbound bare families.
    void extend(const Id& binder, const Tp& domain);
    // The names of the chain over the whole run with body b, an unbound bare family; none when
    // they cannot be told this way (a placeholder binder, a Gen, texts out of order).
    std::optional<TermNames> names(const Tp& b);

   private:
    Rc<Texts> binders_;          // with room: its views are the chains' binders
    std::vector<Sym> names_;     // the domains' free names, sorted
    Rc<Texts> names_with_body_;  // names_ and the last body's head, while names_ is as it was
    std::optional<Sym> body_head_;
    std::uint64_t binders_bloom_ = 0;
    bool broken_ = false;
  };

 private:
  friend class KeepsNames;
  struct Walk;
  void walk(const Tm* m, const Tp* t);
  void walk_graph(const Tm* m, const Tp* t);
  bool binds_one_of(const Texts* texts, std::uint64_t bloom) const;
  bool binds_a_gen_of(const Gens* gens) const;
  // The sealed sets; null when empty.
  Rc<Gens> gens_;
  Rc<Texts> names_, binders_;
  // The or of the bloom bits of each set (Sym::bloom), set by seal(): most questions are
  // answered by them.
  std::uint64_t gens_bloom_ = 0, names_bloom_ = 0, binders_bloom_ = 0;
  bool exact_ = true;
  // What add() gathers and seal() turns into the sets; gone once sealed, so that the names
  // kept with every context entry stay small.
  struct Gathered {
    std::vector<Sym> gens, names, binders;
    // A head met in the walk of a tree: a Gen, or a Name that no binder around it binds. One
    // met again right after itself (the domains of a long Pi chain) is listed once.
    void head(const Id& h) {
      if (h.is_gen() && (gens.empty() || gens.back() != h.sym())) gens.push_back(h.sym());
      if (h.is_name() && h.sym().scope() == 0 && (names.empty() || names.back() != h.sym()))
        names.push_back(h.sym());
    }
  };
  std::unique_ptr<Gathered> in_;
  Gathered& gathered();
};

template <class F>
void TermNames::for_each_gen_number(F&& f) const {
  if (gens_)
    for (std::size_t i = 0; i < gens_->words.size(); ++i)
      for (std::uint64_t w = gens_->words[i]; w != 0; w &= w - 1)
        f((gens_->first_word + static_cast<std::uint32_t>(i)) * 64 +
          static_cast<std::uint32_t>(__builtin_ctzll(w)));
}

template <class F>
void TermNames::for_each_gen(F&& f) const {
  for_each_gen_number([&](std::uint32_t n) { f(gen_text(n)); });
}

template <class F>
void TermNames::for_each_name(F&& f) const {
  if (names_)
    for (Sym s : names_->items) f(s);
  for_each_gen(f);
}

// Whether substituting a solution for the metavariable Gen u into a target returns the target
// itself, draws no name and cannot fail, judged from their names: u is no head of the target
// and no binder of the target has the text of a Name head of the solution (it would be renamed
// to avoid capture). Holds for h_sub_in_tm, h_sub_in_tp and h_sub_tp_in_tp alike.
bool substitution_keeps_names(const TermNames& target, Sym u, const TermNames& solution);

// substitution_keeps_names for one solution and metavariable over many targets: what depends on
// the solution alone is worked out once.
class KeepsNames {
 public:
  KeepsNames(const TermNames& solution, Sym u);
  bool operator()(const TermNames& target);
  // Whether no live binder has a text of the solution, so that no target can capture one and
  // only a target with the Gen u changes.
  bool captures_none();

 private:
  void list_bound();
  const TermNames& solution_;
  Sym u_;
  // The solution's texts that some live binder had, as of Sym::births() == births_: only
  // those can be captured.
  std::vector<Sym> bound_;
  std::uint64_t births_ = UINT64_MAX;
};

// While one lives, a substitution of its solution (the very nodes n and a for x, or s for x)
// into a shared subterm that an earlier call of the same substitution already returned from
// gives that earlier result again, when the earlier call drew no fresh name: the walk would
// give the same. A solution pushed through many entries that share subterms thus rebuilds each
// shared subterm once, and the results stay shared. Memos nest; only the newest is consulted.
//
// Given the solution's names (exact ones), the capture test at each binder that a substitution
// passes asks them instead of walking the solution.
class SubstMemo {
 public:
  SubstMemo(const Tm& n, const WeakTp& a, const Id& x, const TermNames* names = nullptr);
  SubstMemo(const Tp& s, const Id& x, const TermNames* names = nullptr);
  ~SubstMemo();
  SubstMemo(const SubstMemo&) = delete;
  SubstMemo& operator=(const SubstMemo&) = delete;

  struct Impl;

 private:
  Impl* impl_;
};

}  // namespace sigcheck
