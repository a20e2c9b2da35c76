#pragma once
// Higher-order pattern unification of terms and types, threading the typing context: common
// binders, pattern-fragment tests, term and spine unification (with coinductive comparison of
// definitions under assumptions), type unification and the equation queue. Every unification
// call ends by draining the queue, newest equation first.

#include <optional>
#include <tuple>
#include <vector>

#include "ast.h"
#include "typing_context.h"

namespace sigcheck {

// ----- Common binders -----
// Brings two abstractions under one binder: (common binder, body1', body2'). Fails "unif31:
// binder contains gen, not allowed?". Draws at most one fresh name, before any renaming.
std::tuple<Id, Tp, Tm> unify_bnd_tp_tm(const std::pair<Id, Tp>& a, const std::pair<Id, Tm>& b);
std::tuple<Id, Tm, Tp> unify_bnd_tm_tp(const std::pair<Id, Tm>& a, const std::pair<Id, Tp>& b);
std::tuple<Id, Tp, Tp> unify_bnd_tp_tp(const std::pair<Id, Tp>& a, const std::pair<Id, Tp>& b);
std::tuple<Id, Tm, Tm> unify_bnd_tm_tm(const std::pair<Id, Tm>& a, const std::pair<Id, Tm>& b);

// ----- Pattern fragment -----
// The pattern variables of sp (one Name per argument), or a failure with the line "\n when
// checking that spine ... is a pattern " appended. `kept_as` gets what names the bindings kept
// for the abstraction over them (abstract_over_tp), or 0 when they were not kept.
std::vector<Id> check_spine_is_pattern(const Ctx& ctx, const Spine& sp, const SigPair& sig,
                                       std::uint64_t* kept_as = nullptr);
// The same, for a caller that reads the variables only before the next pattern test: a long
// pattern that extends the kept one comes back as the kept list itself (valid until then)
// rather than as a copy; otherwise as `own`.
const std::vector<Id>& check_spine_is_pattern_in(const Ctx& ctx, const Spine& sp,
                                                 const SigPair& sig, std::vector<Id>& own,
                                                 std::uint64_t* kept_as);
bool contains_duplicate(const std::vector<Id>& l);
// Fails "same argument with different argument list length" (same metavariable, lengths differ).
std::vector<Id> find_common_pattern(bool same, const std::vector<Id>& p1,
                                    const std::vector<Id>& p2);
bool is_sublist(const std::vector<Id>& l1, const std::vector<Id>& l2);
// A one-way variable map, newest pair first; nullopt after a conflict.
using VarMap = std::optional<std::vector<std::pair<Id, Id>>>;
VarMap check_id_unifiability(const VarMap& m, const Id& x, const Id& y);
// Whether the pair is an instance of a stored assumption under one consistent renaming.
bool list_mem_modulo(const Assumption& a, const Assump& asm_list);

// ----- Unification -----
// Each returns the context with the solutions recorded and the queue drained; each appends its
// "\n when attempting to unify ..." line (with the context line of its own context) to a failure.
Ctx unify_tm(const Ctx& ctx, const Tm& m, const Tm& n, const Tp& a, const Assump& asm_list,
             const SigPair& sig);
Ctx unify_spine(const Ctx& ctx, const Spine& sp1, const Spine& sp2, const Tp& t,
                const Assump& asm_list, const SigPair& sig);
Ctx unify_tp(const Ctx& ctx, const Tp& a, const Tp& b, const SigPair& sig);

// The queue: solves the newest equation of ctx (entries before it, newest first, in `prefix`).
Ctx find_and_process_first_unif_eq(const std::vector<CtxEntry>& prefix, const Ctx& ctx,
                                   const SigPair& sig);
Ctx process_unifications(const Ctx& ctx, const SigPair& sig);
// Queues a = b, drains, and returns a with every solution substituted.
std::pair<Ctx, Tp> request_unify_tp(const Ctx& ctx, const Tp& a, const Tp& b, const SigPair& sig);

}  // namespace sigcheck
