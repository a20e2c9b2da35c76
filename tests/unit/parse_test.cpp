/*
 * Runs text through lex_string and rawparse and checks either the tree that comes back or the
 * message of the Failure thrown. Accepted inputs are compared through tree, a compact rendering,
 * while rejected ones are compared through parse_failure, whose message prints the parser's state:
 * the stack from the top down, then the remaining tokens. Some tests pin the whole message, layout
 * included, and others look just at where the parser stopped. The last test feeds generated input
 * with very long chains and deep nesting, and checks the outcome without the recursive tree
 * helper.
 */
#include "parse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "failure.h"
#include "lexer.h"
#include "stack.h"

namespace sigcheck {
namespace {

// The switch has no default label, so a compiler that warns about unhandled enumerators can point
// at a PKind added without a name here. The "?" is returned for a value outside the listed ones.
const char* kind_name(PKind k) {
  switch (k) {
    case PKind::Dec2:
      return "Dec2";
    case PKind::Dec:
      return "Dec";
    case PKind::DecDefI:
      return "DecDefI";
    case PKind::DecDefC:
      return "DecDefC";
    case PKind::PiT:
      return "PiT";
    case PKind::PiNT:
      return "PiNT";
    case PKind::PiArr:
      return "PiArr";
    case PKind::LamT:
      return "LamT";
    case PKind::LamNT:
      return "LamNT";
    case PKind::Paren:
      return "Paren";
    case PKind::App:
      return "App";
    case PKind::Id:
      return "Id";
  }
  return "?";
}

// A tree written compactly: identifier texts for Id nodes, "_" for the placeholder, and
// Kind (field, ...) for the others. Small trees only.
std::string tree(const Parseast& p) {
  // Id ends the recursion and is the one kind whose pid is read. Texts go out unquoted, so a
  // placeholder and an identifier spelled "_" would look alike here; the lexer gives a lone
  // underscore its own token, UNDERSCORE.
  if (p.is(PKind::Id)) {
    Pid i = p.pid();
    return i.kind == PidKind::Placeholder ? "_" : i.text.str();
  }
  std::string out = std::string(kind_name(p.kind())) + " (";
  for (std::size_t i = 0; i < p.arity(); ++i) out += (i ? ", " : "") + tree(p.field(i));
  return out + ")";
}

std::string parse_tree(const std::string& input) {
  auto tokens = lex_string(input);
  return tree(rawparse(tokens));
}

// Lexing sits inside the try too, so a Failure from either stage comes back as its message. Input
// that parses yields "(no failure)", which matches no expected text and so fails the calling test.
std::string parse_failure(const std::string& input) {
  try {
    auto tokens = lex_string(input);
    rawparse(tokens);
  } catch (const Failure& f) {
    return f.message();
  }
  return "(no failure)";
}

struct Case {
  std::string input;
  std::string expected;
};

TEST(Parse, Trees) {
  // The trees fix how constructs group. Declarations and applications nest to the left: "b c d" is
  // App (App (b, c), d). Arrows nest to the right, and a {x} binder takes everything after it, so
  // "{x} b x -> c" has the whole arrow as its body. Parentheses stay in the tree as Paren nodes,
  // even doubled ones, so a change that drops or merges them shows up here.
  std::vector<Case> cases = {
      {"a : b.", "Dec (a, b)"},
      {"c : a= b.", "DecDefI (c, a, b)"},
      {"c:a.", "Dec (c, a)"},
      {"nat : type. s : nat -> nat.", "Dec2 (Dec (nat, type), Dec (s, PiArr (nat, nat)))"},
      {"a : b. c : d. e : f = g.", "Dec2 (Dec2 (Dec (a, b), Dec (c, d)), DecDefI (e, f, g))"},
      {"c : a.d : b.", "Dec2 (Dec (c, a), Dec (d, b))"},
      {"a : b. _ : c = _.", "Dec2 (Dec (a, b), DecDefI (_, c, _))"},
      {"a : b c d.", "Dec (a, App (App (b, c), d))"},
      {"c : A = f (a b) c.", "DecDefI (c, A, App (App (f, Paren (App (a, b))), c))"},
      {"c : _ _.", "Dec (c, App (_, _))"},
      {"a : b -> c -> d.", "Dec (a, PiArr (b, PiArr (c, d)))"},
      {"c : (A -> B) -> C.", "Dec (c, PiArr (Paren (PiArr (A, B)), C))"},
      {"c : a -> (b -> c).", "Dec (c, PiArr (a, Paren (PiArr (b, c))))"},
      {"c : f a -> g b.", "Dec (c, PiArr (App (f, a), App (g, b)))"},
      {"a : {x} b x -> c.", "Dec (a, PiNT (x, PiArr (App (b, x), c)))"},
      {"a : A -> {x} B x.", "Dec (a, PiArr (A, PiNT (x, App (B, x))))"},
      {"c : {x : a} {y : b} c.", "Dec (c, PiT (x, a, PiT (y, b, c)))"},
      {"c : {_} _.", "Dec (c, PiNT (_, _))"},
      {"c : {x : a -> b -> c} d.", "Dec (c, PiT (x, PiArr (a, PiArr (b, c)), d))"},
      {"c : {x : a -> {y} b} c.", "Dec (c, PiT (x, PiArr (a, PiNT (y, b)), c))"},
      {"c : ({x} a).", "Dec (c, Paren (PiNT (x, a)))"},
      {"c : A = [x] f x x.", "DecDefI (c, A, LamNT (x, App (App (f, x), x)))"},
      {"c : A = [x][y] x y.", "DecDefI (c, A, LamNT (x, LamNT (y, App (x, y))))"},
      {"c : A = f ([x] x).", "DecDefI (c, A, App (f, Paren (LamNT (x, x))))"},
      {"c : A = [x : a] x.", "DecDefI (c, A, LamT (x, a, x))"},
      {"c : A = [_] _.", "DecDefI (c, A, LamNT (_, _))"},
      {"c : ([x] x).", "Dec (c, Paren (LamNT (x, x)))"},
      {"c : A = (a -> b).", "DecDefI (c, A, Paren (PiArr (a, b)))"},
      {"c : (((a))).", "Dec (c, Paren (Paren (Paren (a))))"},
      {"%% c\nc : type . %% d\n", "Dec (c, type)"},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_tree(c.input), c.expected) << c.input;
}

TEST(Parse, DeclarationNamesAreFreshNodes) {
  auto tokens = lex_string("c : a.");
  // Starts from an empty stack and all tokens, and stops in the accepting state: the finished
  // declaration at index 0, its period above it at index 1, and EOF still unread. The vector thus
  // has its top at the back, while failure messages print the top first.
  ParseState accepted = shift_or_reduce(ParseState{{}, tokens});
  // An ASSERT, because the lines below index the stack and must not run on a shorter one.
  ASSERT_EQ(accepted.stack.size(), 2u);
  EXPECT_EQ(accepted.stack[1].kind, StackKind::ST);
  EXPECT_EQ(accepted.stack[1].tok, Token::of(TokKind::PERIOD));
  EXPECT_EQ(accepted.rest.size(), 1u);
  EXPECT_EQ(tree(accepted.stack[0].node), "Dec (c, a)");
}

TEST(Parse, Failures) {
  // The printed stack item for a lone identifier, 43 characters long; the notes on line widths
  // below count with it.
  const std::string a = "(Parse.SP (Parseast.Id (Parseast.Str \"a\")))";
  const std::string c = "(Parse.SP (Parseast.Id (Parseast.Str \"c\")))";
  // Messages come in three forms. A first token that is not an identifier is named without any
  // state. A "{" where no binder can start gives "unexpected { at" and the state, and the other
  // stops give "Cannot shift/reduce" and the state. The line breaks are part of the expected text,
  // so a change in the printer's layout fails this table too.
  std::vector<Case> cases = {
      // The file must begin with an identifier.
      {"", "unexpected Token.EOF"},
      {"  %% only a comment", "unexpected Token.EOF"},
      {"_ : a.", "unexpected Token.UNDERSCORE"},
      {"(a) : b.", "unexpected Token.LPAREN"},
      {"% c : a.", "unexpected Token.PERCENT"},
      {":", "unexpected Token.COLON"},
      // One line: the state text is 60 characters.
      {"a", "Cannot shift/reduce ([" + a + "], [Token.EOF])"},
      // Two lines: 79 characters flat.
      {"a {", "unexpected { at ([" + a + "],\n [Token.LCURLYBRACE; Token.EOF])"},
      {"a : .",
       "Cannot shift/reduce ([(Parse.ST Token.COLON); " + a + "],\n [Token.PERIOD; Token.EOF])"},
      // Three lines: the stack list breaks, then the token list goes to column 1.
      {"c : a",
       "Cannot shift/reduce ([" + a + "; (Parse.ST Token.COLON);\n   " + c + "],\n [Token.EOF])"},
      {"a : b..",
       "Cannot shift/reduce ([(Parse.ST Token.PERIOD);\n"
       "   (Parse.SP\n"
       "      (Parseast.Dec ((Parseast.Id (Parseast.Str \"a\")),\n"
       "         (Parseast.Id (Parseast.Str \"b\")))))\n"
       "   ],\n"
       " [Token.PERIOD; Token.EOF])"},
      {"c :: A = M.", "Cannot shift/reduce ([" + c +
                          "],\n"
                          " [Token.DOUBLECOLON; (Token.ID \"A\"); Token.EQUAL; (Token.ID \"M\");\n"
                          "   Token.PERIOD; Token.EOF])"},
      {"c : a % b.", "Cannot shift/reduce ([" + a + "; (Parse.ST Token.COLON);\n   " + c +
                         "],\n [Token.PERCENT; (Token.ID \"b\"); Token.PERIOD; Token.EOF])"},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_failure(c.input), c.expected) << c.input;
}

// Where a parse stops: the prefix of the message, the top of the stack and the next token of
// the state it shows.
struct Stop {
  std::string input;
  std::string prefix;
  std::string top;   // the flat printout of the top stack item, its first line
  std::string next;  // the first remaining token
};

TEST(Parse, WhereFailuresStop) {
  const std::string eq = "(Parse.ST Token.EQUAL)", rs = "(Parse.ST Token.RSQBRACKET)";
  // The stop is often later than the construct that causes it. In "f [x] x." the bracket is taken
  // in and the parser gets as far as the period, whereas in "f {x} a." it stops at the brace
  // itself. Where top is just "(Parse.SP", the case checks that the top item is a tree, not which
  // one.
  std::vector<Stop> cases = {
      {"c : A = {x} b.", "unexpected { at ", eq, "Token.LCURLYBRACE"},
      {"c : f {x} a.", "unexpected { at ", "(Parse.SP (Parseast.Id (Parseast.Str \"f\")))",
       "Token.LCURLYBRACE"},
      {"c : A = f [x] x.", "Cannot shift/reduce ", "(Parse.SP (Parseast.Id (Parseast.Str \"x\")))",
       "Token.PERIOD"},
      {"c : A = [x] f [y] y.", "Cannot shift/reduce ",
       "(Parse.SP (Parseast.Id (Parseast.Str \"y\")))", "Token.PERIOD"},
      {"c : {x : f a} b.", "Cannot shift/reduce ", "(Parse.SP (Parseast.Id (Parseast.Str \"b\")))",
       "Token.PERIOD"},
      {"c : {x : (a)} b.", "Cannot shift/reduce ", "(Parse.SP", "Token.RCURLYBRACE"},
      {"c : {y : {z : a} b} c.", "Cannot shift/reduce ", "(Parse.SP", "Token.RCURLYBRACE"},
      {"c : A = [x : f a] x.", "Cannot shift/reduce ",
       "(Parse.SP (Parseast.Id (Parseast.Str \"x\")))", "Token.PERIOD"},
      {"c : A = [x : a -> b] x.", "Cannot shift/reduce ", "(Parse.SP", "Token.RSQBRACKET"},
      {"c : [x] x.", "Cannot shift/reduce ", "(Parse.SP (Parseast.Id (Parseast.Str \"x\")))",
       "Token.PERIOD"},
      {"c : A = [x] a -> b.", "Cannot shift/reduce ",
       "(Parse.SP (Parseast.Id (Parseast.Str \"a\")))", "Token.RIGHTARROW"},
      {"c : A = a -> b.", "Cannot shift/reduce ", "(Parse.SP (Parseast.Id (Parseast.Str \"a\")))",
       "Token.RIGHTARROW"},
      {"c : a = b = c.", "Cannot shift/reduce ", "(Parse.SP (Parseast.Id (Parseast.Str \"b\")))",
       "Token.EQUAL"},
      {"a b : c.", "Cannot shift/reduce ", "(Parse.SP (Parseast.Id (Parseast.Str \"a\")))",
       "(Token.ID \"b\")"},
      {"c : a b : d.", "Cannot shift/reduce ", "(Parse.SP", "Token.COLON"},
      {"c : a. d : b", "Cannot shift/reduce ", "(Parse.SP (Parseast.Id (Parseast.Str \"b\")))",
       "Token.EOF"},
      {"c : a d : b.", "Cannot shift/reduce ", "(Parse.SP", "Token.COLON"},
      {"c : (a : b).", "Cannot shift/reduce ", "(Parse.SP (Parseast.Id (Parseast.Str \"b\")))",
       "Token.RPAREN"},
      {"c : A = ([x] x = y).", "Cannot shift/reduce ", "(Parse.SP", "Token.EQUAL"},
      {"c : a.%", "Cannot shift/reduce ", "(Parse.ST Token.PERIOD)", "Token.PERCENT"},
  };
  for (const auto& c : cases) {
    std::string m = parse_failure(c.input);
    // An ASSERT, since the text after the prefix is cut out next and substr throws when its start
    // lies past the end: "(no failure)" has 12 characters, the longer prefix 20.
    ASSERT_EQ(m.substr(0, c.prefix.size()), c.prefix) << c.input << "\n" << m;
    std::string state = m.substr(c.prefix.size());
    // The state text starts "([" with the top item; the remaining tokens follow "], [" or a
    // line break and " [".
    EXPECT_EQ(state.substr(2, c.top.size()), c.top) << c.input << "\n" << m;
    // Searches from the end, because the token list comes last and the stack text before it may
    // span many lines. Further lines of a wrapped token list start with three blanks, so they do
    // not match. Adding 3 or 4 skips the separator found and lands on the first token.
    std::size_t toks = state.rfind("\n [");
    toks = toks == std::string::npos ? state.rfind("], [") + 4 : toks + 3;
    EXPECT_EQ(state.substr(toks, c.next.size()), c.next) << c.input << "\n" << m;
  }
}

TEST(Parse, WhatTheFailingStateHolds) {
  // The stack at the failure, read from the top; the parse of "c : a b : d." has reduced the
  // application before meeting the second ":".
  std::string m = parse_failure("c : a b : d.");
  // Top first: the application of a to b, the first colon, then c. The remaining tokens begin with
  // the second colon, which has not been shifted.
  EXPECT_EQ(m,
            "Cannot shift/reduce ([(Parse.SP\n"
            "     (Parseast.App ((Parseast.Id (Parseast.Str \"a\")),\n"
            "        (Parseast.Id (Parseast.Str \"b\")))));\n"
            "   (Parse.ST Token.COLON); (Parse.SP (Parseast.Id (Parseast.Str \"c\")))],\n"
            " [Token.COLON; (Token.ID \"d\"); Token.PERIOD; Token.EOF])");
}

TEST(Parse, LongAndDeepInput) {
  run_on_large_stack([] {
    std::string in;
    for (int i = 0; i < 200000; ++i) in += "a : b.";
    auto tokens = lex_string(in);
    Parseast t = rawparse(tokens);
    std::size_t chain = 0;
    // Dec2 nests in field 0, so the loop goes down the left side with a pointer instead of
    // recursing. Joining n declarations takes n - 1 Dec2 nodes: two give one, 200000 give 199999.
    // The walk ends at the first declaration, a Dec.
    for (const Parseast* p = &t; p->is(PKind::Dec2); p = &p->field(0)) ++chain;
    EXPECT_EQ(chain, 199999u);

    std::string nested = "c : ";
    for (int i = 0; i < 100000; ++i) nested += "(";
    nested += "a";
    for (int i = 0; i < 100000; ++i) nested += ")";
    nested += ".";
    // Looks at the root alone, as calling tree on 100000 nested Paren nodes would recurse once per
    // level.
    EXPECT_TRUE(rawparse(lex_string(nested)).is(PKind::Dec));

    std::string arrows = "c : ";
    for (int i = 0; i < 100000; ++i) arrows += "a -> ";
    arrows += "b.";
    // Field 1 of a Dec is its type, here the outermost of 100000 arrows nested to the right. The
    // temporary tree lives until the end of the full expression, so the node is still there when
    // is() runs.
    EXPECT_TRUE(rawparse(lex_string(arrows)).field(1).is(PKind::PiArr));

    // A state holding a long chain prints without exhausting the stack. (Each level of the
    // chain costs a line of up to 68 blanks: 10^6 levels make a 650 MB message.)
    std::string m;
    try {
      // "a : b." has 6 characters, so the cut keeps exactly 50000 declarations, and the extra
      // period causes the same stop as "a : b.." in the Failures table. By the figure above, the
      // message takes roughly 32 MB.
      rawparse(lex_string(in.substr(0, 6 * 50000) + "."));
    } catch (const Failure& f) {
      m = f.message();
    }
    // The two ends are enough: 47 characters reach through the first line break, with the period
    // on top of the stack, and the last 28 hold the whole token list on its own line.
    EXPECT_EQ(m.substr(0, 47), "Cannot shift/reduce ([(Parse.ST Token.PERIOD);\n");
    EXPECT_EQ(m.substr(m.size() - 28), "\n [Token.PERIOD; Token.EOF])");
  });
}

}  // namespace
}  // namespace sigcheck
