#pragma once
// Sort classification and the guardedness check of recursive definitions. Works on the
// signature alone (looked up with the whole signature as both parts of the pair); keeps no
// state beyond an optional memory of successful walks. Recursive occurrences must be guarded
// by a constant whose family's kind ends in cotype.

#include <cstddef>
#include <memory>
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

// The successful walks of recorded bodies during one run of the second pass, each with the
// number of fresh names it drew, so that every body is walked once and later meetings only
// replay its draws. Made over the array that the second pass checks against and fills with
// checked bodies in place (it must outlive the memory and keep its size); before the check at
// position i, the entries before i hold checked bodies and the others first-pass ones.
class GuardMemory {
 public:
  explicit GuardMemory(std::span<const Dec> sig);
  ~GuardMemory();
  GuardMemory(const GuardMemory&) = delete;
  GuardMemory& operator=(const GuardMemory&) = delete;
  // The check of the definition at position i begins. Positions only grow.
  void begin_check(std::size_t i);
  // How many walks have been replayed instead of walked.
  std::size_t replays() const;

  struct Walks;  // the walk's own business
  Walks& walks() const { return *walks_; }

 private:
  std::unique_ptr<Walks> walks_;
};

// Fails when a definition on the path `unguarded` (oldest first) is met again outside the
// arguments of a cotype constructor; each level appends "\n when checking that (...) is
// guarded in ...". Draws one fresh name per lambda entered. The index is as for classify_tp.
// With a memory, remembered walks are replayed, and m, the body that the definition last on
// `unguarded` will hold once its check is over, is remembered when its walk succeeds; the
// outcome, the message and the names drawn are those of the walk without it.
void check_guarded_in_tm(const std::vector<Id>& unguarded, const Tm& m, std::span<const Dec> sig,
                         const SigIndex* index = nullptr, GuardMemory* memory = nullptr);

}  // namespace sigcheck
