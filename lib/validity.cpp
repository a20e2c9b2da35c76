#include "validity.h"

#include <algorithm>
#include <string>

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

// The walk is depth first, so the path of definitions being unfolded is kept as one stack that
// grows on unfolding and shrinks on the way back, rather than as a copy per level: a chain of
// n definitions each unfolding the next would otherwise hold n^2 names at its deepest point.
// A level's failure line is built after the levels beneath it have popped their names, so each
// line shows the path as it stood when its own call began.
class PathEntry {
 public:
  PathEntry(std::vector<Id>& path, const Id& x) : path_(path) { path_.push_back(x); }
  ~PathEntry() { path_.pop_back(); }
  PathEntry(const PathEntry&) = delete;
  PathEntry& operator=(const PathEntry&) = delete;

 private:
  std::vector<Id>& path_;
};

void guarded_in_tm(std::vector<Id>& path, const Tm& m, const Sig& sig);

void guarded_in_spine(std::vector<Id>& path, const Spine& sp, const Sig& sig) {
  stack_guard();
  for (const Tm& arg : sp) guarded_in_tm(path, arg, sig);
}

void guarded_in_head_spine(std::vector<Id>& path, const Tm& m, const Sig& sig) {
  stack_guard();
  const Id& h = m.head();
  if (!h.is_name()) fail("valid15: check_guarded_in should not contain any gen or placeholder at ");
  std::optional<Lookup> found = find_in(h.sym(), sig);
  if (!found) {
    // Not in the signature: a bound variable, which guards nothing.
    guarded_in_spine(path, m.spine(), sig);
    return;
  }
  if (found->kind == LookupKind::IdConstant) {
    // A cotype constructor guards everything beneath it, so its arguments are not walked.
    if (!classify_tp(found->type, sig.decs, sig.index)) guarded_in_spine(path, m.spine(), sig);
    return;
  }
  if (std::find(path.begin(), path.end(), h) != path.end()) {
    fail("occurrence of " + h.text() + " is not guarded");
  }
  // The arguments are only required to be plain names; the recorded body is checked as it
  // stands, without them substituted.
  check_spine_is_weak(m.spine());
  PathEntry entry(path, h);
  guarded_in_tm(path, found->body, sig);
}

void guarded_in_tm(std::vector<Id>& path, const Tm& m, const Sig& sig) {
  stack_guard();
  with_context([&] { return guarded_line(path, m); },
               [&] {
                 if (m.is_lam()) {
                   // One name per lambda entered, a placeholder binder included: the count
                   // shows in every later fresh name of the run.
                   Id z = Id::name(nextz());
                   guarded_in_tm(path, rename_in_tm(z, m.binder(), m.body()), sig);
                 } else {
                   guarded_in_head_spine(path, m, sig);
                 }
               });
}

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

void check_guarded_in_tm(const std::vector<Id>& unguarded, const Tm& m, std::span<const Dec> sig,
                         const SigIndex* index) {
  std::vector<Id> path = unguarded;
  guarded_in_tm(path, m, Sig{sig, index});
}

void check_guarded_in_spine(const std::vector<Id>& unguarded, const Spine& sp,
                            std::span<const Dec> sig, const SigIndex* index) {
  std::vector<Id> path = unguarded;
  guarded_in_spine(path, sp, Sig{sig, index});
}

}  // namespace sigcheck
