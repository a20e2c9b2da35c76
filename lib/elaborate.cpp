#include "elaborate.h"

#include <vector>

#include "failure.h"
#include "stack.h"

namespace sigcheck {

Id elaborateId(const Parseast& p) {
  if (!p.is(PKind::Id)) fail("cannot elaborate id " + debugshow(p));
  Pid i = p.pid();
  return i.kind == PidKind::Placeholder ? Id::placeholder() : Id::name(i.text);
}

Tp elaborateTp(const Parseast& p) {
  stack_guard();
  // Bodies first: walk down the chain of Pi bodies (and parentheses) to its end, elaborate
  // that, then each Pi's domain and binder on the way back up. Domains recurse.
  std::vector<const Parseast*> pis;
  const Parseast* cur = &p;
  for (;;) {
    PKind k = cur->kind();
    if (k == PKind::Paren) {
      cur = &cur->field(0);
    } else if (k == PKind::PiT) {
      pis.push_back(cur);
      cur = &cur->field(2);
    } else if (k == PKind::PiNT || k == PKind::PiArr) {
      pis.push_back(cur);
      cur = &cur->field(1);
    } else {
      break;
    }
  }
  Tp result;
  switch (cur->kind()) {
    case PKind::App: {
      auto [h, sp] = elaborateHeadSpine(*cur);
      result = mk_family_app(std::move(h), std::move(sp));
      break;
    }
    case PKind::Id: {
      Pid i = cur->pid();
      if (i.kind == PidKind::Str && i.text.str() == "type") {
        result = mk_type();
      } else if (i.kind == PidKind::Str && i.text.str() == "cotype") {
        result = mk_cotype();
      } else {
        result = mk_family_app(elaborateId(*cur));
      }
      break;
    }
    default:
      fail("cannot elaborate type " + debugshow(*cur));
  }
  for (std::size_t j = pis.size(); j-- > 0;) {
    const Parseast& pi = *pis[j];
    switch (pi.kind()) {
      case PKind::PiT: {
        Tp a = elaborateTp(pi.field(1));
        result = mk_pi(elaborateId(pi.field(0)), std::move(a), std::move(result));
        break;
      }
      case PKind::PiNT:
        result =
            mk_pi(elaborateId(pi.field(0)), mk_family_app(Id::placeholder()), std::move(result));
        break;
      default:
        result = mk_arrow(elaborateTp(pi.field(0)), std::move(result));
        break;
    }
  }
  return result;
}

Tm elaborateTm(const Parseast& p) {
  stack_guard();
  // Lambda chains and parentheses are walked in a loop; binders are taken after the body.
  std::vector<const Parseast*> lams;
  const Parseast* cur = &p;
  for (;;) {
    if (cur->is(PKind::Paren)) {
      cur = &cur->field(0);
    } else if (cur->is(PKind::LamNT)) {
      lams.push_back(cur);
      cur = &cur->field(1);
    } else {
      break;
    }
  }
  Tm result;
  switch (cur->kind()) {
    case PKind::App: {
      auto [h, sp] = elaborateHeadSpine(*cur);
      result = mk_head_spine(std::move(h), std::move(sp));
      break;
    }
    case PKind::Id:
      result = mk_var(elaborateId(*cur));
      break;
    case PKind::LamT:
      fail("does not support typed lambda abstraction, please remove types");
    default:
      fail("Cannot elaborate tm at " + debugshow(*cur));
  }
  for (std::size_t j = lams.size(); j-- > 0;) {
    result = mk_lam(elaborateId(lams[j]->field(0)), std::move(result));
  }
  return result;
}

std::pair<Id, Spine> elaborateHeadSpine(const Parseast& p) {
  stack_guard();
  // App (App (h, a1), a2): the head sits at the bottom of the chain of functions.
  std::vector<const Parseast*> args;
  const Parseast* cur = &p;
  while (cur->is(PKind::App)) {
    args.push_back(&cur->field(1));
    cur = &cur->field(0);
  }
  if (!cur->is(PKind::Id)) fail("cannot elaborate headspine " + debugshow(*cur));
  Id head = elaborateId(*cur);
  std::vector<Tm> items;
  items.reserve(args.size());
  for (std::size_t j = args.size(); j-- > 0;) items.push_back(elaborateTm(*args[j]));
  return {std::move(head), Spine(std::move(items))};
}

Signature elaborateDec(const Parseast& tree) {
  // The later declaration before the chain in front of it, so over a file the declarations are
  // elaborated last to first; a work list keeps a 10^6-long chain off the call stack.
  Signature backwards;
  std::vector<const Parseast*> work{&tree};
  while (!work.empty()) {
    const Parseast& d = *work.back();
    work.pop_back();
    switch (d.kind()) {
      case PKind::Dec2:
        work.push_back(&d.field(0));
        work.push_back(&d.field(1));
        break;
      case PKind::Dec: {
        Tp a = elaborateTp(d.field(1));
        backwards.push_back(Dec::decl(elaborateId(d.field(0)), std::move(a)));
        break;
      }
      case PKind::DecDefI:
      case PKind::DecDefC: {
        Tm m = elaborateTm(d.field(2));
        Tp a = elaborateTp(d.field(1));
        backwards.push_back(Dec::def(elaborateId(d.field(0)), std::move(a), std::move(m)));
        break;
      }
      default:
        fail("cannot elaborate declaration " + debugshow(d));
    }
  }
  return Signature(backwards.rbegin(), backwards.rend());
}

}  // namespace sigcheck
