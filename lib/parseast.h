#pragma once
// The parse tree: what the parser builds for a whole file and elaboration reads. It follows the
// concrete syntax (parentheses kept, typed and untyped binders and arrows apart, declarations
// chained from the left). With its structural printers, which go through the formatter, and
// the concrete-syntax printer `debugshow`.
//
// Nodes are immutable and shared; a handle is one word. Freeing a deep tree does not recurse.

#include <cstdint>
#include <string>

#include "ast.h"
#include "format.h"
#include "token.h"

namespace sigcheck {

// A parse-tree identifier: the input's "_" or an identifier's bytes.
enum class PidKind : std::uint8_t { Placeholder, Str };

struct Pid {
  PidKind kind = PidKind::Placeholder;
  Sym text;  // Str only

  static Pid placeholder() { return Pid{PidKind::Placeholder, Sym()}; }
  static Pid str(Sym s) { return Pid{PidKind::Str, s}; }
  static Pid str(std::string_view s) { return Pid{PidKind::Str, Sym::intern(s)}; }
  bool operator==(const Pid& o) const { return kind == o.kind && text == o.text; }
  bool operator!=(const Pid& o) const { return !(*this == o); }
};

// The twelve node kinds, in their declared order.
enum class PKind : std::uint8_t {
  Dec2,     // chain so far, next declaration
  Dec,      // name, type
  DecDefI,  // name, type, body
  DecDefC,  // name, type, body: a definition written with "::" (never built by the parser)
  PiT,      // binder, domain, body
  PiNT,     // binder, body
  PiArr,    // domain, codomain
  LamT,     // binder, domain, body
  LamNT,    // binder, body
  Paren,    // inner node
  App,      // function, argument
  Id,       // a Pid, no node fields
};

struct PNode;

class Parseast {
 public:
  Parseast() = default;  // an empty handle, only to be assigned to
  PKind kind() const;
  bool is(PKind k) const { return kind() == k; }
  // The number of node fields (0 for Id) and the i-th of them, in the declared order; field()
  // is not for Id nodes.
  std::size_t arity() const;
  const Parseast& field(std::size_t i) const;
  Pid pid() const;  // Id only
  bool same_node(const Parseast& o) const { return node_.get() == o.node_.get(); }
  const PNode* node() const { return node_.get(); }
  explicit operator bool() const { return static_cast<bool>(node_); }

 private:
  friend Parseast mk_parseast_node(PNode* n);
  explicit Parseast(PNode* n);
  Rc<PNode> node_;
};

// Number of node fields of each kind: 2 for Dec2, Dec, PiNT, PiArr, LamNT, App; 3 for DecDefI,
// DecDefC, PiT, LamT; 1 for Paren; 0 for Id.
std::size_t parseast_arity(PKind k);

// Constructors, fields in the declared order.
Parseast p_id(Pid i);
Parseast p_dec2(Parseast chain, Parseast d);
Parseast p_dec(Parseast x, Parseast a);
Parseast p_decdefi(Parseast x, Parseast a, Parseast m);
Parseast p_decdefc(Parseast x, Parseast a, Parseast m);
Parseast p_pit(Parseast x, Parseast a, Parseast b);
Parseast p_pint(Parseast x, Parseast b);
Parseast p_piarr(Parseast a, Parseast b);
Parseast p_lamt(Parseast x, Parseast a, Parseast m);
Parseast p_lamnt(Parseast x, Parseast m);
Parseast p_paren(Parseast p);
Parseast p_app(Parseast f, Parseast a);

// Deep structural equality, without recursion.
bool operator==(const Parseast& a, const Parseast& b);
inline bool operator!=(const Parseast& a, const Parseast& b) { return !(a == b); }

// Structural printers: send the items of a token ("Token.COLON", "(Token.ID \"f\")"), of an
// identifier and of a node ("(Parseast.App (...))") to `f`. Any depth of node is printed.
void pp_tok(Formatter& f, const Token& t);
void pp_pid(Formatter& f, const Pid& i);
void pp_parseast(Formatter& f, const Parseast& p);
// pp_parseast rendered by a fresh formatter.
std::string show_parseast(const Parseast& p);

// The node written back in the input notation, with fixed blanks and no line breaking.
std::string debugshow(const Parseast& p);

// ---------------------------------------------------------------------------------------------
// Node layouts; only parseast.cpp builds them.
struct PNode : Node {
  PNode(PKind k, NodeKind n) : Node(n), kind(k) {}
  PKind kind;
};
struct PIdNode : PNode {
  explicit PIdNode(Pid i);
  PidKind pid_kind;
  Sym text;
};
template <std::size_t N>
struct PFieldsNode : PNode {
  explicit PFieldsNode(PKind k)
      : PNode(k, N == 1   ? NodeKind::ParseFields1
                 : N == 2 ? NodeKind::ParseFields2
                          : NodeKind::ParseFields3) {
    static_assert(N >= 1 && N <= 3);
  }
  Parseast fields[N];
};

}  // namespace sigcheck
