#include "validity.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "failure.h"
#include "hereditary_substitution.h"
#include "stack.h"
#include "uid.h"

namespace sigcheck {

namespace {

// The signature with its index, as both parts of the lookups' pair.
struct Sig {
  std::span<const Dec> decs;
  const SigIndex* index;
};

std::optional<Lookup> find_in(const Sym& s, const Sig& sig) {
  return find_id_sig_local(s, SigPair{sig.decs, sig.decs, sig.index, sig.index});
}

std::string guarded_line(const std::vector<Id>& path, const Tm& m) {
  std::string line = "\n when checking that (";
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (i > 0) line += ", ";
    line += ds_id(path[i]);
  }
  line += ") is guarded in ";
  ds_tm_to(line, m);
  return line;
}

// What is remembered of a walk of a recorded body that succeeded. Why a walk can be replayed
// on any later path: if the walk of body B, with its definition d pushed on the path, succeeded
// from one path, it succeeds from any other on which d is not, as long as every body it reached
// is still the one recorded. A definition e on the new path that B reaches is one whose body
// leads to B, so the remembered walk would have met e, unfolded it and come back to e or d on
// its own path, and failed.
//
// Bodies change in one way only: the check at position i replaces the first-pass body of i by
// its checked body, which may reach other definitions (inserted implicit arguments, solved
// metavariables) and enter more lambdas (eta-expansion). So a walk notes the smallest position
// of a first-pass body that it reached, itself or through walks it replayed, and serves only
// the checks before that position. During the check at that very position the walk starts
// from the checked body while the signature still holds the first-pass one, and a remembered
// walk that went through the first-pass body says nothing about the checked one.
//
// The draws of a walk do not depend on where the counter stands: every lambda entered draws one
// name, and renaming to it never meets a capture, since a fresh name is never the text of a
// binder of the signature (binders are the input's identifiers, whose texts draws pass over,
// or names drawn before).
constexpr std::size_t kNever = SIZE_MAX;

}  // namespace

struct GuardMemory::Walks {
  struct Walk {
    Tm body;  // the key's node: held so that its address is not reused for another body
    std::uint64_t draws;
    std::size_t unchecked;  // smallest position of a first-pass body reached, or kNever
  };

  std::span<const Dec> sig;
  std::unordered_map<Sym, std::size_t, SymHash> position;  // of the first definition so named
  std::unordered_map<const TmNode*, Walk> done;
  std::size_t current = 0;
  std::size_t replays = 0;

  // The remembered walk of body if it still serves, counted as replayed.
  const Walk* replay(const Tm& body) {
    auto it = done.find(body.node());
    if (it == done.end() || it->second.unchecked <= current) return nullptr;
    ++replays;
    return &it->second;
  }

  // The position of h's first-pass body if `body` is it; kNever if `body` is h's checked body;
  // 0, which no check comes before, if `body` is not what sig records for h.
  std::size_t unchecked_position(const Id& h, const Tm& body) const {
    auto it = position.find(h.sym());
    if (it == position.end()) return 0;
    const Dec& d = sig[it->second];
    if (!d.body || !d.body->same_node(body)) return 0;
    return it->second >= current ? it->second : kNever;
  }

  void remember(const Tm& body, std::uint64_t draws, std::size_t unchecked) {
    // A walk that reached the first-pass body of the current check serves no later check. Any
    // entry it replaces had stopped serving, or the walk would have been replayed.
    if (unchecked <= current) return;
    done.insert_or_assign(body.node(), Walk{body, draws, unchecked});
  }
};

namespace {

// The walk is depth first, so the path of definitions being unfolded is kept as one stack that
// grows on unfolding and shrinks on the way back, rather than as a copy per level: a chain of
// n definitions each unfolding the next would otherwise hold n^2 names at its deepest point.
// A level's failure line is built after the levels beneath it have popped their names, so each
// line shows the path as it stood when its own call began. Beside the stack, a count per name
// answers whether a definition is on the path without searching it.
class Walker {
 public:
  Walker(const std::vector<Id>& unguarded, const Sig& sig, GuardMemory::Walks* memory)
      : path_(unguarded), sig_(sig), memory_(memory) {
    for (const Id& x : path_) ++on_path_[x];
  }

  // The walk of the body that the last definition on the path will hold, remembered when it
  // succeeds.
  void body(const Tm& m) {
    if (!memory_) return tm(m);
    reached_ = kNever;
    const std::uint64_t before = uid_draws;
    tm(m);
    memory_->remember(m, uid_draws - before, reached_);
  }

  void tm(const Tm& m) {
    stack_guard();
    with_context([&] { return guarded_line(path_, m); },
                 [&] {
                   if (m.is_lam()) {
                     // One name per lambda entered, a placeholder binder included: the count
                     // shows in every later fresh name of the run.
                     Id z = Id::name(nextz());
                     tm(rename_in_tm(z, m.binder(), m.body()));
                   } else {
                     head_spine(m);
                   }
                 });
  }

  void spine(const Spine& sp) {
    stack_guard();
    for (const Tm& arg : sp) tm(arg);
  }

 private:
  class PathEntry {
   public:
    PathEntry(Walker& w, const Id& x) : w_(w) {
      w_.path_.push_back(x);
      ++w_.on_path_[x];
    }
    ~PathEntry() {
      auto it = w_.on_path_.find(w_.path_.back());
      if (--it->second == 0) w_.on_path_.erase(it);
      w_.path_.pop_back();
    }
    PathEntry(const PathEntry&) = delete;
    PathEntry& operator=(const PathEntry&) = delete;

   private:
    Walker& w_;
  };

  void head_spine(const Tm& m) {
    stack_guard();
    const Id& h = m.head();
    if (!h.is_name())
      fail("valid15: check_guarded_in should not contain any gen or placeholder at ");
    std::optional<Lookup> found = find_in(h.sym(), sig_);
    if (!found) {
      // Not in the signature: a bound variable, which guards nothing.
      spine(m.spine());
      return;
    }
    if (found->kind == LookupKind::IdConstant) {
      // A cotype constructor guards everything beneath it, so its arguments are not walked.
      if (!classify_tp(found->type, sig_.decs, sig_.index)) spine(m.spine());
      return;
    }
    if (on_path_.contains(h)) fail("occurrence of " + h.text() + " is not guarded");
    // The arguments are only required to be plain names; the recorded body is checked as it
    // stands, without them substituted.
    check_spine_is_weak(m.spine());
    unfold(h, found->body);
  }

  void unfold(const Id& h, const Tm& body) {
    if (memory_) {
      if (const GuardMemory::Walks::Walk* w = memory_->replay(body)) {
        skip_draws(w->draws);
        reached_ = std::min(reached_, w->unchecked);
        return;
      }
    }
    PathEntry entry(*this, h);
    if (!memory_) return tm(body);
    const std::size_t outer = reached_;
    reached_ = memory_->unchecked_position(h, body);
    const std::uint64_t before = uid_draws;
    tm(body);
    memory_->remember(body, uid_draws - before, reached_);
    reached_ = std::min(outer, reached_);
  }

  std::vector<Id> path_;
  std::unordered_map<Id, std::uint32_t, IdHash> on_path_;
  Sig sig_;
  GuardMemory::Walks* memory_;
  std::size_t reached_ = kNever;  // of the innermost walk being remembered
};

}  // namespace

bool classify_kind(const Tp& k) {
  const Tp* t = &k;
  while (t->is_pi()) t = &t->pi_body();
  switch (t->kind()) {
    case TpKind::Type:
      return false;
    case TpKind::CoType:
      return true;
    default:
      fail("is not kind");
  }
}

bool classify_tp(const Tp& a, std::span<const Dec> sig, const SigIndex* index) {
  const Tp* t = &a;
  while (t->is_pi()) t = &t->pi_body();
  if (!t->is_family_app()) fail("valid22: is not type");
  const Id& h = t->head();
  if (!h.is_name()) fail("gen/placeholder should not be here in validity checking");
  std::optional<Lookup> found = find_in(h.sym(), Sig{sig, index});
  if (!found) fail("type family not found");
  return classify_kind(found->type);
}

std::vector<Id> check_spine_is_weak(const Spine& sp) {
  // Every argument is contracted before any is tested, so a contraction failure anywhere wins
  // over a non-plain argument before it.
  std::vector<Tm> contracted;
  contracted.reserve(sp.size());
  for (const Tm& arg : sp) contracted.push_back(hered_eta_contract(arg));
  std::vector<Id> names;
  names.reserve(contracted.size());
  for (const Tm& c : contracted) {
    if (!c.is_head_spine() || !c.head().is_name() || !c.spine().empty()) {
      fail("spine is not weak (not plain)");
    }
    names.push_back(c.head());
  }
  return names;
}

GuardMemory::GuardMemory(std::span<const Dec> sig) : walks_(std::make_unique<Walks>()) {
  walks_->sig = sig;
  walks_->position.reserve(sig.size());
  for (std::size_t i = 0; i < sig.size(); ++i)
    if (sig[i].is_def()) walks_->position.emplace(sig[i].name.sym(), i);
}

GuardMemory::~GuardMemory() = default;

void GuardMemory::begin_check(std::size_t i) { walks_->current = i; }

std::size_t GuardMemory::replays() const { return walks_->replays; }

void check_guarded_in_tm(const std::vector<Id>& unguarded, const Tm& m, std::span<const Dec> sig,
                         const SigIndex* index, GuardMemory* memory) {
  GuardMemory::Walks* walks = memory ? &memory->walks() : nullptr;
  // Positions and bodies are read from the memory's array, which must be the one walked.
  if (walks &&
      (unguarded.empty() || walks->sig.data() != sig.data() || walks->sig.size() != sig.size()))
    walks = nullptr;
  Walker(unguarded, Sig{sig, index}, walks).body(m);
}

}  // namespace sigcheck
