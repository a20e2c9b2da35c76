#pragma once
// The shift-reduce parser: a whole file's tokens to one parse tree, by an ordered list of
// explicit rules over the next token and the top of a stack of nodes and tokens.

#include <span>
#include <string>
#include <vector>

#include "format.h"
#include "parseast.h"
#include "token.h"

namespace sigcheck {

// A stack item: a parse-tree node (SP) or a shifted token (ST).
enum class StackKind : std::uint8_t { SP, ST };

struct StackItem {
  StackKind kind;
  Parseast node;  // SP only
  Token tok;      // ST only

  static StackItem sp(Parseast n) { return StackItem{StackKind::SP, std::move(n), Token()}; }
  static StackItem st(Token t) { return StackItem{StackKind::ST, Parseast(), t}; }
};

// A parser state. The stack is stored bottom first, so its top item is stack.back(); the
// printers show it top first. The remaining tokens, next first, are a view into the caller's
// list, which must outlive the state.
struct ParseState {
  std::vector<StackItem> stack;
  std::span<const Token> rest;
};

// The parse tree of a file: a Dec or DecDefI node for one declaration, a Dec2 chain nested to
// the left for more. Fails with "unexpected " + the token when the file does not begin with an
// identifier, and with "unexpected { at " or "Cannot shift/reduce " + the state text at the
// first step that no rule allows. `tokens` is a list as lex_string returns it.
Parseast rawparse(std::span<const Token> tokens);

// Takes steps from `state` until one accepts, and returns the accepted state; fails as
// rawparse does. A loop: the call depth does not grow with the input.
ParseState shift_or_reduce(ParseState state);

// Structural printers of a stack item ("(Parse.SP ...)", "(Parse.ST Token.COLON)") and of a
// state ("([stack, top first], [tokens])"), sending their items to `f`.
void pp_stackitem(Formatter& f, const StackItem& item);
void pp_parse_state(Formatter& f, const ParseState& state);
// The state text: pp_parse_state rendered by a fresh formatter.
std::string show_parse_state(const ParseState& state);

}  // namespace sigcheck
