#pragma once
// Sort classification and the guardedness check of recursive definitions. Works on the
// signature alone (looked up with the whole signature as both parts of the pair); keeps no
// state. Recursive occurrences must be guarded by a constant whose family's kind ends in cotype.

#include <span>
#include <vector>

#include "ast.h"
#include "typing_context.h"

namespace sigcheck {

// True if the kind's Pi chain ends in cotype, false for type. Fails "is not kind".
bool classify_kind(const Tp& k);
// The sort of the family a type ends in. Fails "valid22: is not type", "gen/placeholder should
// not be here in validity checking" or "type family not found". An index over sig, when given,
// answers the lookups.
bool classify_tp(const Tp& a, std::span<const Dec> sig, const SigIndex* index = nullptr);
// The arguments' names after eta-contraction; fails "spine is not weak (not plain)".
std::vector<Id> check_spine_is_weak(const Spine& sp);
// Fails when a definition on the path `unguarded` (oldest first) is met again outside the
// arguments of a cotype constructor; each level appends "\n when checking that (...) is
// guarded in ...". Draws one fresh name per lambda entered. The index is as for classify_tp.
void check_guarded_in_tm(const std::vector<Id>& unguarded, const Tm& m, std::span<const Dec> sig,
                         const SigIndex* index = nullptr);
// check_guarded_in_tm on each argument, left to right; adds no line of its own.
void check_guarded_in_spine(const std::vector<Id>& unguarded, const Spine& sp,
                            std::span<const Dec> sig, const SigIndex* index = nullptr);

}  // namespace sigcheck
