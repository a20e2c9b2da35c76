/*
 * Builds parse-tree nodes, gives checked access to them, compares trees and prints them in two
 * ways. A node's kind fixes its number of fields, and that number decides which layout is
 * allocated, cast to on access and destroyed, so the three must agree. Comparison and both
 * printers walk a tree with a work list on the heap that points at handles inside it, so the
 * caller's root handle must stay alive and unchanged until they return. The structural printer
 * sends format items to a formatter, while the concrete one appends plain text to a string.
 */
#include "parseast.h"

#include <cassert>
#include <utility>
#include <vector>

namespace sigcheck {

// ---------------------------------------------------------------------------------------------
// Nodes.
PIdNode::PIdNode(Pid i) : PNode(PKind::Id, NodeKind::ParseId), pid_kind(i.kind), text(i.text) {}

namespace detail {
// One function per concrete layout, because a plain Node pointer does not tell how many child
// handles have to be released.
void destroy_parse_id(Node* n) { destroy_as<PIdNode>(n); }
void destroy_parse_fields1(Node* n) { destroy_as<PFieldsNode<1>>(n); }
void destroy_parse_fields2(Node* n) { destroy_as<PFieldsNode<2>>(n); }
void destroy_parse_fields3(Node* n) { destroy_as<PFieldsNode<3>>(n); }
}  // namespace detail

Parseast::Parseast(PNode* n) : node_(n) {}
Parseast mk_parseast_node(PNode* n) { return Parseast(n); }

PKind Parseast::kind() const {
  assert(node_ && "Parseast: an empty handle");
  return node_->kind;
}
std::size_t Parseast::arity() const { return parseast_arity(node_->kind); }

const Parseast& Parseast::field(std::size_t i) const {
  // An Id node has no fields, and a node of fewer fields would be read as a larger one.
  assert(i < arity() && "Parseast::field past the node's fields");
  // The cast is unchecked: it is right only because each constructor below calls make<N> with the
  // N that parseast_arity gives for its kind. The default branch serves arity 3.
  switch (arity()) {
    case 1:
      return static_cast<const PFieldsNode<1>*>(node_.get())->fields[i];
    case 2:
      return static_cast<const PFieldsNode<2>*>(node_.get())->fields[i];
    default:
      return static_cast<const PFieldsNode<3>*>(node_.get())->fields[i];
  }
}

Pid Parseast::pid() const {
  assert(is(PKind::Id) && "Parseast::pid of a node that is no Id");
  const auto* n = static_cast<const PIdNode*>(node_.get());
  return Pid{n->pid_kind, n->text};
}

// A new kind without exactly two fields needs its own case here, or field() would cast its node to
// the two-field layout.
std::size_t parseast_arity(PKind k) {
  switch (k) {
    case PKind::Id:
      return 0;
    case PKind::Paren:
      return 1;
    case PKind::DecDefI:
    case PKind::DecDefC:
    case PKind::PiT:
    case PKind::LamT:
      return 3;
    default:
      return 2;
  }
}

namespace {
template <std::size_t N>
Parseast make(PKind k, std::initializer_list<Parseast> fields) {
  // The fields start as empty handles and are then assigned in order. Children are shared with the
  // caller's handles, not cloned.
  auto* n = new PFieldsNode<N>(k);
  std::size_t i = 0;
  for (const auto& f : fields) {
    if (i < N) n->fields[i++] = f;
  }
  return mk_parseast_node(n);
}
}  // namespace

Parseast p_id(Pid i) { return mk_parseast_node(new PIdNode(i)); }
// The order inside the braces is the field index that equality, both printers and other readers go
// by, so it has to follow the order declared with PKind.
Parseast p_dec2(Parseast q, Parseast d) { return make<2>(PKind::Dec2, {q, d}); }
Parseast p_dec(Parseast x, Parseast a) { return make<2>(PKind::Dec, {x, a}); }
Parseast p_decdefi(Parseast x, Parseast a, Parseast m) {
  return make<3>(PKind::DecDefI, {x, a, m});
}
Parseast p_decdefc(Parseast x, Parseast a, Parseast m) {
  return make<3>(PKind::DecDefC, {x, a, m});
}
Parseast p_pit(Parseast x, Parseast a, Parseast b) { return make<3>(PKind::PiT, {x, a, b}); }
Parseast p_pint(Parseast x, Parseast b) { return make<2>(PKind::PiNT, {x, b}); }
Parseast p_piarr(Parseast a, Parseast b) { return make<2>(PKind::PiArr, {a, b}); }
Parseast p_lamt(Parseast x, Parseast a, Parseast m) { return make<3>(PKind::LamT, {x, a, m}); }
Parseast p_lamnt(Parseast x, Parseast m) { return make<2>(PKind::LamNT, {x, m}); }
Parseast p_paren(Parseast p) { return make<1>(PKind::Paren, {p}); }
Parseast p_app(Parseast f, Parseast a) { return make<2>(PKind::App, {f, a}); }

bool operator==(const Parseast& a, const Parseast& b) {
  std::vector<std::pair<const Parseast*, const Parseast*>> work{{&a, &b}};
  while (!work.empty()) {
    auto [x, y] = work.back();
    work.pop_back();
    // Shared subtrees are settled without being walked. Two empty handles also count as equal
    // here, before kind() would assert on them.
    if (x->same_node(*y)) continue;
    if (x->kind() != y->kind()) return false;
    if (x->is(PKind::Id)) {
      if (x->pid() != y->pid()) return false;
      continue;
    }
    // The kinds are equal by now, so both nodes have the same arity and y's fields can be read by
    // x's indices.
    for (std::size_t i = 0; i < x->arity(); ++i) work.push_back({&x->field(i), &y->field(i)});
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// Structural printers.
void pp_tok(Formatter& f, const Token& t) {
  if (t.kind != TokKind::ID) {
    f.text(tok_kind_name(t.kind));
    return;
  }
  f.fmt("(@[<2>Token.ID@ ");
  f.text(quote_text(t.text.str()));  // sent as one text: it may hold '@'
  f.fmt("@])");
}

void pp_pid(Formatter& f, const Pid& i) {
  if (i.kind == PidKind::Placeholder) {
    f.text("Parseast.Placeholder");
    return;
  }
  f.fmt("(@[<2>Parseast.Str@ ");
  // Sent as text and not through fmt, since an '@' in the identifier would be read as a format
  // directive.
  f.text(quote_text(i.text.str()));
  f.fmt("@])");
}

namespace {
// The opening of each tuple form; they all close with "@,))@]" and separate fields by ",@ ".
const char* tuple_opening(PKind k) {
  // Id and Paren never get here from pp_parseast, which handles them in cases of their own.
  switch (k) {
    case PKind::Dec2:
      return "(@[<2>Parseast.Dec2 (@,";
    case PKind::Dec:
      return "(@[<2>Parseast.Dec (@,";
    case PKind::DecDefI:
      return "(@[<2>Parseast.DecDefI (@,";
    case PKind::DecDefC:
      return "(@[<2>Parseast.DecDefC (@,";
    case PKind::PiT:
      return "(@[<2>Parseast.PiT (@,";
    case PKind::PiNT:
      return "(@[<2>Parseast.PiNT (@,";
    case PKind::PiArr:
      return "(@[<2>Parseast.PiArr (@,";
    case PKind::LamT:
      return "(@[<2>Parseast.LamT (@,";
    case PKind::LamNT:
      return "(@[<2>Parseast.LamNT (@,";
    case PKind::App:
      return "(@[<2>Parseast.App (@,";
    default:
      return "";
  }
}

// One unit of pending output: a node still to print, or a format description.
struct PpTask {
  // Null marks a task that carries a format description instead.
  const Parseast* node;
  const char* desc;
};
}  // namespace

void pp_parseast(Formatter& f, const Parseast& p) {
  // An explicit work list in place of recursion: a declaration chain may be 10^6 deep.
  std::vector<PpTask> work{{&p, nullptr}};
  while (!work.empty()) {
    PpTask t = work.back();
    work.pop_back();
    if (!t.node) {
      f.fmt(t.desc);
      continue;
    }
    const Parseast& n = *t.node;
    switch (n.kind()) {
      case PKind::Id:
        f.fmt("(@[<2>Parseast.Id@ ");
        pp_pid(f, n.pid());
        f.fmt("@])");
        break;
      case PKind::Paren:
        f.fmt("(@[<2>Parseast.Paren@ ");
        // Pushed before the child so that it is popped after it, once everything the child adds
        // has been printed.
        work.push_back({nullptr, "@])"});
        work.push_back({&n.field(0), nullptr});
        break;
      default: {
        f.fmt(tuple_opening(n.kind()));
        work.push_back({nullptr, "@,))@]"});
        // Fields are pushed last to first. With two fields the list holds, from the bottom, the
        // closing, field 1, the separator and field 0, so they come off as field 0, separator,
        // field 1, closing. The test comes before the decrement, so the unsigned index stops after
        // 0.
        for (std::size_t i = n.arity(); i-- > 0;) {
          work.push_back({&n.field(i), nullptr});
          if (i > 0) work.push_back({nullptr, ",@ "});
        }
      }
    }
  }
}

std::string show_parseast(const Parseast& p) {
  Formatter f;
  pp_parseast(f, p);
  return f.finish();
}

// ---------------------------------------------------------------------------------------------
// Concrete syntax.
namespace {
struct ShowTask {
  const Parseast* node;
  const char* lit;
};
}  // namespace

// Parentheses appear only where the tree has a Paren node, so different trees can give the same
// text: App(f, App(g, x)) and App(App(f, g), x) both print as "f g x".
std::string debugshow(const Parseast& p) {
  std::string out;
  std::vector<ShowTask> work{{&p, nullptr}};
  // Pieces of one node go on the work list last to first.
  auto push = [&](std::initializer_list<ShowTask> pieces) {
    // Starts one past the end and steps back before each read, so the first piece ends on top and
    // is written first.
    for (auto it = pieces.end(); it != pieces.begin();) work.push_back(*--it);
  };
  auto fld = [](const Parseast& n, std::size_t i) { return ShowTask{&n.field(i), nullptr}; };
  auto lit = [](const char* s) { return ShowTask{nullptr, s}; };
  while (!work.empty()) {
    ShowTask t = work.back();
    work.pop_back();
    if (!t.node) {
      out += t.lit;
      continue;
    }
    const Parseast& n = *t.node;
    switch (n.kind()) {
      case PKind::Id: {
        Pid i = n.pid();
        out += i.kind == PidKind::Placeholder ? std::string_view("_") : i.text.str();
        break;
      }
      case PKind::Dec2:
        // Each level of a chain leaves two pieces waiting while field 0 is opened, so a long chain
        // costs heap memory, not call depth. The separator goes between declarations only; none
        // follows the last.
        push({fld(n, 0), lit(".\n"), fld(n, 1)});
        break;
      case PKind::Dec:
        push({fld(n, 0), lit(" : "), fld(n, 1)});
        break;
      case PKind::DecDefI:
        push({fld(n, 0), lit(" : "), fld(n, 1), lit(" = "), fld(n, 2)});
        break;
      case PKind::DecDefC:
        push({fld(n, 0), lit(" :: "), fld(n, 1), lit(" = "), fld(n, 2)});
        break;
      case PKind::PiT:
        // The typed form starts with a blank of its own, unlike the untyped one below: a Dec of c
        // whose type is a PiT over x, A and B prints as "c :  { x : A } B", with two blanks after
        // the first colon.
        push({lit(" { "), fld(n, 0), lit(" : "), fld(n, 1), lit(" } "), fld(n, 2)});
        break;
      case PKind::PiNT:
        push({lit("{"), fld(n, 0), lit("} "), fld(n, 1)});
        break;
      case PKind::PiArr:
        push({fld(n, 0), lit(" -> "), fld(n, 1)});
        break;
      case PKind::LamT:
        push({lit(" [ "), fld(n, 0), lit(" : "), fld(n, 1), lit(" ] "), fld(n, 2)});
        break;
      case PKind::LamNT:
        push({lit("["), fld(n, 0), lit("] "), fld(n, 1)});
        break;
      case PKind::Paren:
        push({lit("("), fld(n, 0), lit(")")});
        break;
      case PKind::App:
        push({fld(n, 0), lit(" "), fld(n, 1)});
        break;
    }
  }
  return out;
}

}  // namespace sigcheck
