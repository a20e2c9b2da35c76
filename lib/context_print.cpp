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

// The context printed last, against which the next one is shown: the run's.
Ctx& last_shown() { return run_state.last_shown; }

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
  Ctx& base = last_shown();
  const std::vector<const CtxEntry*> now = ctx.entries(), before = base.entries();

  // The two lists may share a tail; its entries are in both and never shown, so only the
  // cells in front of it need the (quadratic) membership test.
  const std::vector<const void*> now_ids = ctx.identities(), before_ids = base.identities();
  std::size_t i = now.size() > before.size() ? now.size() - before.size() : 0;
  std::size_t j = before.size() > now.size() ? before.size() - now.size() : 0;
  while (i < now.size() && now_ids[i] != before_ids[j]) ++i, ++j;
  const std::size_t now_own = i, before_own = j;

  auto member = [](const CtxEntry& e, const std::vector<const CtxEntry*>& in) {
    return std::any_of(in.begin(), in.end(), [&](const CtxEntry* f) { return *f == e; });
  };
  std::vector<std::string> items;
  for (std::size_t k = 0; k < before_own; ++k)
    if (!member(*before[k], now)) items.push_back("- " + ds_ctxname(*before[k]));
  for (std::size_t k = 0; k < now_own; ++k)
    if (!member(*now[k], before)) items.push_back("+ " + ds_ctxname(*now[k]));

  base = ctx;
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

void reset_last_shown_ctx() { last_shown() = Ctx(); }

}  // namespace sigcheck
