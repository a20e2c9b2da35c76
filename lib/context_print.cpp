#include "context_print.h"

#include <algorithm>
#include <vector>

#include "run.h"
#include "typing_context.h"

namespace sigcheck {

namespace {

// Contexts are always shown in the messages that carry one.
constexpr bool show_ctx = true;

// Between two items of a printed context: a comma, a line feed, ten tabs and a blank.
const char kCtxSep[] = ",\n\t\t\t\t\t\t\t\t\t\t ";

// The entries of the context printed last, newest first, against which the next one is shown.
// Copies of the entries, not the context: the record outlives every judgement, and cells kept
// alive would count as bindings of their texts for as long. It is the run's.
std::vector<CtxEntry>& last_shown() { return run_state.last_shown; }

}  // namespace

std::string ds_uvar_res(const UvarRes& r) {
  switch (r.kind) {
    case UvarRes::Kind::Unresolved:
      return "unresolved";
    case UvarRes::Kind::ResolvedTp:
      return "(resolved as " + ds_tp(r.tp) + ")";
    case UvarRes::Kind::ResolvedTm:
      return "(resolved as " + ds_tm(r.tm) + " of type " + ds_tp(r.tp) + ")";
  }
  return "";
}

std::string ds_uvar_tp(UvarSort k) { return k == UvarSort::UvarTp ? "[tp]" : "[tm]"; }

std::string ds_assump_comp(const AssumpComp& c) {
  std::string out;
  ds_id_app_to(out, c.head, c.args);
  return out;
}

std::string ds_assump(const Assump& l) {
  std::string out = "[";
  for (auto it = l.begin(); it != l.end(); ++it) {
    if (it != l.begin()) out += ", ";
    out += ds_assump_comp(it->first);
    out += " = ";
    out += ds_assump_comp(it->second);
  }
  out += ']';
  return out;
}

std::string ds_ctxname(const CtxEntry& e) {
  std::string out;
  switch (e.kind) {
    case EntryKind::CtxRegular:
      out = "[r]" + ds_id(e.id) + " : ";
      ds_tp_to(out, e.tp);
      break;
    case EntryKind::CtxFree:
      out = "[F]" + e.text.str() + " : ";
      ds_tp_to(out, e.tp);
      break;
    case EntryKind::CtxUvar:
      out = "[U]" + ds_uvar_tp(e.sort) + e.text.str() + " -> " + ds_uvar_res(e.res);
      break;
    case EntryKind::CtxEqTp:
      out = "[=tp]";
      ds_tp_to(out, e.tp);
      out += " = ";
      ds_tp_to(out, e.tp2);
      break;
    case EntryKind::CtxEqTm:
      out = "[=tm]";
      ds_tm_to(out, e.tm);
      out += " = ";
      ds_tm_to(out, e.tm2);
      out += " : ";
      ds_tp_to(out, e.tp);
      out += ds_assump(e.assump);
      break;
  }
  return out;
}

std::string ds_ctxtype(const Ctx& ctx) {
  std::vector<CtxEntry>& before = last_shown();
  const std::vector<const CtxEntry*> now = ctx.entries();

  // The two lists may end in equal entries; those are in both and never shown, so only the
  // entries in front of them need the (quadratic) membership test. Consecutive contexts share
  // most of their cells, and entries copied from one cell share its terms, so the entries of
  // the tail compare at once.
  std::size_t now_own = now.size(), before_own = before.size();
  while (now_own > 0 && before_own > 0 && *now[now_own - 1] == before[before_own - 1])
    --now_own, --before_own;

  std::vector<std::string> items;
  for (std::size_t k = 0; k < before_own; ++k)
    if (std::none_of(now.begin(), now.end(), [&](const CtxEntry* e) { return *e == before[k]; }))
      items.push_back("- " + ds_ctxname(before[k]));
  for (std::size_t k = 0; k < now_own; ++k)
    if (std::find(before.begin(), before.end(), *now[k]) == before.end())
      items.push_back("+ " + ds_ctxname(*now[k]));

  before.clear();
  before.reserve(now.size());
  for (const CtxEntry* e : now) before.push_back(*e);
  std::string out = "{";
  for (std::size_t k = 0; k < items.size(); ++k) {
    if (k) out += kCtxSep;
    out += items[k];
  }
  out += "} (additions only)";
  return out;
}

std::string ds_ctx_line(const Ctx& ctx) {
  if constexpr (show_ctx) return " \tin context " + ds_ctxtype(ctx);
  return "";
}

void reset_last_shown_ctx() { last_shown().clear(); }

}  // namespace sigcheck
