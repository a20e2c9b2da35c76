/*
 * Turns a token list into a syntax tree by shift-reduce parsing with one token of lookahead. The
 * state is a stack, mixing finished nodes (SP) and pending tokens (ST), plus a span over the
 * unread tokens. shift_or_reduce loops: with a token on top it can only take in more input, and
 * with a node on top it tries reduce, then shift_rule, then default_step, which shifts an opener
 * or fails. Rows and rules read the stack through Top, and rawparse takes the single tree left at
 * acceptance. The printers serve the failure messages, which show the whole state.
 */
#include "parse.h"

#include <initializer_list>

#include "failure.h"

namespace sigcheck {

// ---------------------------------------------------------------------------------------------
// Printers.
void pp_stackitem(Formatter& f, const StackItem& item) {
  if (item.kind == StackKind::SP) {
    f.fmt("(@[<2>Parse.SP@ ");
    pp_parseast(f, item.node);
  } else {
    f.fmt("(@[<2>Parse.ST@ ");
    pp_tok(f, item.tok);
  }
  f.fmt("@])");
}

void pp_parse_state(Formatter& f, const ParseState& state) {
  f.fmt("(@[");
  f.fmt("@[<2>[");
  // The stack is printed from its top down, so the item the parser was stuck on comes first; the
  // unread tokens below keep their input order.
  for (std::size_t i = state.stack.size(); i-- > 0;) {
    pp_stackitem(f, state.stack[i]);
    if (i > 0) f.fmt(";@ ");
  }
  f.fmt("@,]@]");
  f.fmt(",@ ");
  f.fmt("@[<2>[");
  for (std::size_t i = 0; i < state.rest.size(); ++i) {
    if (i > 0) f.fmt(";@ ");
    pp_tok(f, state.rest[i]);
  }
  f.fmt("@,]@]");
  f.fmt("@])");
}

std::string show_parse_state(const ParseState& state) {
  Formatter f;
  pp_parse_state(f, state);
  return f.finish();
}

// ---------------------------------------------------------------------------------------------
// Rules.
namespace {

bool one_of(PKind k, std::initializer_list<PKind> ks) {
  for (PKind x : ks) {
    if (x == k) return true;
  }
  return false;
}
bool one_of(TokKind k, std::initializer_list<TokKind> ks) {
  for (TokKind x : ks) {
    if (x == k) return true;
  }
  return false;
}

// App, Id and Paren pass as types and as terms alike, whatever a Paren holds, so the token beneath
// the node on the stack decides which reading applies.
bool in_types(PKind k) {
  return one_of(k, {PKind::App, PKind::Id, PKind::Paren, PKind::PiArr, PKind::PiNT, PKind::PiT});
}
bool in_terms(PKind k) {
  return one_of(k, {PKind::App, PKind::Id, PKind::LamNT, PKind::LamT, PKind::Paren});
}
bool in_atoms(PKind k) { return one_of(k, {PKind::App, PKind::Id, PKind::Paren}); }
bool in_decls(PKind k) { return one_of(k, {PKind::Dec, PKind::DecDefI, PKind::DecDefC}); }
// With one of these as lookahead the node on top can grow no further, so the arrow, Pi and lambda
// rows may close. "->" is not among them, which groups arrows to the right: in "x : a -> b -> c."
// nothing closes until the period, then b -> c is built first and a -> (b -> c) after it.
bool in_enders(TokKind t) {
  return one_of(t, {TokKind::EQUAL, TokKind::PERIOD, TokKind::RCURLYBRACE, TokKind::RPAREN,
                    TokKind::RSQBRACKET});
}
// The ten tokens after which a term may begin: an identifier is shifted right after one of them,
// or after an atom that follows one.
bool term_follows(TokKind t) {
  return one_of(t, {TokKind::RIGHTARROW, TokKind::COLON, TokKind::EQUAL, TokKind::LCURLYBRACE,
                    TokKind::LPAREN, TokKind::LSQBRACKET, TokKind::PERIOD, TokKind::RCURLYBRACE,
                    TokKind::RPAREN, TokKind::RSQBRACKET});
}

// The top of the stack as p0, p1, ...: tests on the item at depth i, false when it is absent.
class Top {
 public:
  explicit Top(const std::vector<StackItem>& s) : s_(s) {}
  bool absent(std::size_t i) const { return i >= s_.size(); }
  // Requires !absent(i), since the unsigned subtraction would wrap round; sp and st test that
  // first, and direct callers must do so too.
  const StackItem& at(std::size_t i) const { return s_[s_.size() - 1 - i]; }
  const Parseast& node(std::size_t i) const { return at(i).node; }
  template <class Pred>
  bool sp(std::size_t i, Pred pred) const {
    return !absent(i) && at(i).kind == StackKind::SP && pred(at(i).node.kind());
  }
  bool sp_is(std::size_t i, PKind k) const {
    return sp(i, [k](PKind x) { return x == k; });
  }
  bool st(std::size_t i, std::initializer_list<TokKind> ks) const {
    return !absent(i) && at(i).kind == StackKind::ST && one_of(at(i).tok.kind, ks);
  }

 private:
  const std::vector<StackItem>& s_;
};

bool is_id(PKind k) { return k == PKind::Id; }
bool any_kind(PKind) { return true; }

// Replaces the top `count` items by one SP item holding `n`.
void replace_top(std::vector<StackItem>& stack, std::size_t count, Parseast n) {
  stack.resize(stack.size() - count);
  stack.push_back(StackItem::sp(std::move(n)));
}

// A declaration's name node: a new Id node holding the same identifier.
Parseast name_node(const Parseast& x) { return p_id(x.pid()); }

// The reduction table. Applies the row that holds, if any; at most one does.
bool reduce(ParseState& s, TokKind la) {
  auto& stack = s.stack;
  Top p(stack);
  if (la == TokKind::RPAREN && p.sp(0, any_kind) && p.st(1, {TokKind::LPAREN})) {
    replace_top(stack, 2, p_paren(p.node(0)));
    // The only row that consumes the lookahead: ")" goes straight from the input into the Paren
    // node and never reaches the stack. The other rows leave the lookahead for the next round.
    s.rest = s.rest.subspan(1);
    return true;
  }
  // Stands before the in_enders test because application binds tightest and needs no particular
  // lookahead. After ":", "f a b" becomes App(f, a) as soon as a is on the stack, and b is then
  // applied to that, giving App(App(f, a), b).
  if (p.sp(0, [](PKind k) { return k == PKind::Id || k == PKind::Paren; }) && p.sp(1, in_atoms)) {
    replace_top(stack, 2, p_app(p.node(1), p.node(0)));
    return true;
  }
  // Depth 3 must be empty or a period, so a declaration starts either the input or right after
  // another one. The closing period stays unread: the Dec2 row may need it as lookahead before
  // shift_rule shifts it.
  if (la == TokKind::PERIOD && p.sp(0, in_types) && p.st(1, {TokKind::COLON}) && p.sp(2, is_id) &&
      (p.absent(3) || p.st(3, {TokKind::PERIOD}))) {
    replace_top(stack, 3, p_dec(name_node(p.node(2)), p.node(0)));
    return true;
  }
  if (la == TokKind::PERIOD && p.sp(0, in_terms) && p.st(1, {TokKind::EQUAL}) &&
      p.sp(2, in_types) && p.st(3, {TokKind::COLON}) && p.sp(4, is_id) &&
      (p.absent(5) || p.st(5, {TokKind::PERIOD}))) {
    replace_top(stack, 5, p_decdefi(name_node(p.node(4)), p.node(2), p.node(0)));
    return true;
  }
  // Folds declarations to the left as they finish: three of them give Dec2(Dec2(d1, d2), d3). The
  // stack thus holds at most one finished list before the declaration being read.
  if (la == TokKind::PERIOD && p.sp(0, in_decls) && p.st(1, {TokKind::PERIOD}) &&
      p.sp(2, [](PKind k) { return in_decls(k) || k == PKind::Dec2; }) && p.absent(3)) {
    replace_top(stack, 3, p_dec2(p.node(2), p.node(0)));
    return true;
  }
  if (!in_enders(la)) return false;
  // The left side must be an atom, so an arrow type there needs parentheses: "(a -> b) -> c"
  // passes because its left side is a Paren node.
  if (p.sp(0, in_types) && p.st(1, {TokKind::RIGHTARROW}) && p.sp(2, in_atoms) &&
      p.st(3, {TokKind::RIGHTARROW, TokKind::COLON, TokKind::LPAREN, TokKind::PERIOD,
               TokKind::RCURLYBRACE})) {
    replace_top(stack, 3, p_piarr(p.node(2), p.node(0)));
    return true;
  }
  if (p.sp(0, in_types) && p.st(1, {TokKind::RCURLYBRACE}) && p.sp(2, is_id) &&
      p.st(3, {TokKind::LCURLYBRACE})) {
    replace_top(stack, 4, p_pint(p.node(2), p.node(0)));
    return true;
  }
  if (p.sp(0, in_types) && p.st(1, {TokKind::RCURLYBRACE}) &&
      p.sp(2,
           [](PKind k) {
             return one_of(k, {PKind::Id, PKind::Paren, PKind::PiArr});
           }) &&
      p.st(3, {TokKind::COLON}) && p.sp(4, is_id) && p.st(5, {TokKind::LCURLYBRACE})) {
    replace_top(stack, 6, p_pit(p.node(4), p.node(2), p.node(0)));
    return true;
  }
  // An untyped lambda's body may not end at "=".
  if (la != TokKind::EQUAL && p.sp(0, in_terms) && p.st(1, {TokKind::RSQBRACKET}) &&
      p.sp(2, is_id) && p.st(3, {TokKind::LSQBRACKET}) &&
      p.st(4, {TokKind::EQUAL, TokKind::LPAREN, TokKind::RSQBRACKET})) {
    replace_top(stack, 4, p_lamnt(p.node(2), p.node(0)));
    return true;
  }
  if (p.sp(0, in_terms) && p.st(1, {TokKind::RSQBRACKET}) &&
      p.sp(2,
           [](PKind k) {
             return one_of(k, {PKind::Id, PKind::Paren, PKind::PiArr, PKind::PiNT, PKind::PiT});
           }) &&
      p.st(3, {TokKind::COLON}) && p.sp(4, is_id) && p.st(5, {TokKind::LSQBRACKET})) {
    replace_top(stack, 6, p_lamt(p.node(4), p.node(2), p.node(0)));
    return true;
  }
  return false;
}

enum class Action { None, PushId, Shift };

// The shift table, consulted only when no reduction holds.
Action shift_rule(const ParseState& s, TokKind la) {
  Top p(s.stack);
  switch (la) {
    case TokKind::ID:
    case TokKind::UNDERSCORE:
      // The absent test guards at(1). It also means that a lone identifier at the start of the
      // input cannot be followed by another: "a b" finds no rule and fails.
      if (p.sp(0, in_atoms) && !p.absent(1) && p.at(1).kind == StackKind::ST &&
          term_follows(p.at(1).tok.kind)) {
        return Action::PushId;
      }
      return Action::None;
    case TokKind::COLON:
      return p.sp_is(0, PKind::Id) ? Action::Shift : Action::None;
    case TokKind::PERIOD:
      // Requiring nothing beneath the node makes the stack exactly two items after this shift,
      // which is the shape the acceptance test looks for.
      return p.sp(0, [](PKind k) { return in_decls(k) || k == PKind::Dec2; }) && p.absent(1)
                 ? Action::Shift
                 : Action::None;
    case TokKind::RIGHTARROW:
      return p.sp(0, in_atoms) && p.st(1, {TokKind::RIGHTARROW, TokKind::COLON, TokKind::LPAREN,
                                           TokKind::RCURLYBRACE})
                 ? Action::Shift
                 : Action::None;
    case TokKind::EQUAL:
      // Relies on reduce having run first: for "x : a -> b = m" the item under b is "->" until the
      // arrow row has joined a and b, and only then is it the colon.
      return p.sp(0, in_types) && p.st(1, {TokKind::COLON}) ? Action::Shift : Action::None;
    case TokKind::RCURLYBRACE:
      return p.sp(0,
                  [](PKind k) {
                    return one_of(k, {PKind::App, PKind::Id, PKind::PiArr});
                  }) &&
                     p.st(1, {TokKind::COLON, TokKind::LCURLYBRACE})
                 ? Action::Shift
                 : Action::None;
    case TokKind::RSQBRACKET:
      return p.sp(0, [](PKind k) { return k == PKind::App || k == PKind::Id; }) &&
                     p.st(1, {TokKind::COLON, TokKind::LSQBRACKET})
                 ? Action::Shift
                 : Action::None;
    default:
      return Action::None;
  }
}

// The identifier becomes an Id node at once, so no identifier token ever lies on the stack as an
// ST item. Here and in shift, rest cannot be empty: the EOF supplied for an exhausted list matches
// no rule that consumes a token.
void push_identifier(ParseState& s, const Token& la) {
  Pid i = la.kind == TokKind::ID ? Pid::str(la.text) : Pid::placeholder();
  s.stack.push_back(StackItem::sp(p_id(i)));
  s.rest = s.rest.subspan(1);
}

void shift(ParseState& s, const Token& la) {
  s.stack.push_back(StackItem::st(la));
  s.rest = s.rest.subspan(1);
}

// The default case: an opening parenthesis or bracket is shifted; anything else ends the parse.
void default_step(ParseState& s, const Token& la) {
  if (la.kind == TokKind::LPAREN || la.kind == TokKind::LSQBRACKET) {
    shift(s, la);
    return;
  }
  if (la.kind == TokKind::LCURLYBRACE) fail("unexpected { at " + show_parse_state(s));
  fail("Cannot shift/reduce " + show_parse_state(s));
}

}  // namespace

// Ends on every input: each round consumes a token, shrinks the stack by a reduction, returns or
// fails. Empty input fails on its EOF, as the first token must be an identifier.
ParseState shift_or_reduce(ParseState s) {
  const Token eof = Token::of(TokKind::EOF_);
  for (;;) {
    // The lexer's list ends with EOF, which is never consumed; a list without one reads as if
    // it had it.
    const Token la = s.rest.empty() ? eof : s.rest.front();
    auto& stack = s.stack;
    if (stack.empty()) {
      if (la.kind != TokKind::ID) fail("unexpected " + show_tok(la));
      push_identifier(s, la);
      continue;
    }
    const StackItem& p0 = stack.back();
    // Tested before the shift rules, which would treat EOF after a period as an error. The item
    // under the period is a declaration or a Dec2, since the period rule shifts on nothing else.
    if (stack.size() == 2 && p0.kind == StackKind::ST && p0.tok.kind == TokKind::PERIOD &&
        la.kind == TokKind::EOF_) {
      return s;
    }
    if (p0.kind == StackKind::ST) {
      TokKind t = p0.tok.kind;
      if ((la.kind == TokKind::ID || la.kind == TokKind::UNDERSCORE) && term_follows(t)) {
        push_identifier(s, la);
      } else if (la.kind == TokKind::LCURLYBRACE &&
                 one_of(t, {TokKind::RIGHTARROW, TokKind::COLON, TokKind::LPAREN,
                            TokKind::RCURLYBRACE})) {
        shift(s, la);
      } else {
        default_step(s, la);
      }
      continue;
    }
    // A successful reduction may enable another with the same lookahead, so the loop starts over
    // before any shift is considered. p0 refers into the stack and must not be used after this
    // call.
    if (reduce(s, la.kind)) continue;
    switch (shift_rule(s, la.kind)) {
      case Action::PushId:
        push_identifier(s, la);
        break;
      case Action::Shift:
        shift(s, la);
        break;
      case Action::None:
        default_step(s, la);
        break;
    }
  }
}

Parseast rawparse(std::span<const Token> tokens) {
  ParseState accepted = shift_or_reduce(ParseState{{}, tokens});
  // The front item is the whole tree, with the final period above it: a plain declaration node
  // when the input has just one, otherwise a Dec2.
  return accepted.stack.front().node;
}

}  // namespace sigcheck
