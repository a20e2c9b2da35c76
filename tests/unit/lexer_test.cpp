/*
 * Compares whole token lists and failure messages from lex_string with written-out expectations.
 * One table pairs inputs with the tokens they yield, a second pairs inputs holding a stray '-' or
 * '>' with the message of the Failure thrown, and a last test lexes a large generated input. Token
 * lists pass through show, which makes one line of text of them, so a mismatch is readable.
 */
#include "lexer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "failure.h"

namespace sigcheck {
namespace {

// Tokens written compactly: the kind names, ID texts in their quoted form.
std::string show(const std::vector<Token>& ts) {
  std::string out;
  for (const auto& t : ts) {
    if (!out.empty()) out += ' ';
    // Kind names look like "Token.EOF"; substr(6) cuts off the "Token." part. The quoted text
    // keeps an identifier spelled COLON, shown as ID"COLON", apart from the punctuation.
    out += t.kind == TokKind::ID ? "ID" + quote_text(t.text.str())
                                 : std::string(tok_kind_name(t.kind).substr(6));
  }
  return out;
}

struct Case {
  // A std::string rather than a char pointer, so the case built with an explicit length keeps its
  // embedded zero byte.
  std::string input;
  // The output of show in the first table, the failure message in the second.
  std::string tokens;
};

TEST(Lexer, Tokens) {
  std::vector<Case> cases = {
      // Nothing to lex.
      {"", "EOF"},
      {" \t\n\n ", "EOF"},
      {"%%", "EOF"},
      {"%% text", "EOF"},
      {"%%%", "EOF"},
      {"%% note\nnat : type.", "ID\"nat\" COLON ID\"type\" PERIOD EOF"},
      {"nat%% note\n.", "ID\"nat\" PERIOD EOF"},
      {"a %% x\n%%\n b", "ID\"a\" ID\"b\" EOF"},
      // A lone percent.
      {"%", "PERCENT EOF"},
      {"% x", "PERCENT ID\"x\" EOF"},
      {"a%b", "ID\"a\" PERCENT ID\"b\" EOF"},
      // Colons.
      {"c :: A", "ID\"c\" DOUBLECOLON ID\"A\" EOF"},
      {"c ::: A", "ID\"c\" DOUBLECOLON COLON ID\"A\" EOF"},
      {"::::", "DOUBLECOLON DOUBLECOLON EOF"},
      {": :", "COLON COLON EOF"},
      {"a:b", "ID\"a\" COLON ID\"b\" EOF"},
      // Arrows and punctuation.
      {"A->B", "ID\"A\" RIGHTARROW ID\"B\" EOF"},
      {"A -> B", "ID\"A\" RIGHTARROW ID\"B\" EOF"},
      {"->->", "RIGHTARROW RIGHTARROW EOF"},
      {"[x] f x", "LSQBRACKET ID\"x\" RSQBRACKET ID\"f\" ID\"x\" EOF"},
      {"{x:a}", "LCURLYBRACE ID\"x\" COLON ID\"a\" RCURLYBRACE EOF"},
      {"f(x)", "ID\"f\" LPAREN ID\"x\" RPAREN EOF"},
      {"c : A = M.", "ID\"c\" COLON ID\"A\" EQUAL ID\"M\" PERIOD EOF"},
      {"nat.s", "ID\"nat\" PERIOD ID\"s\" EOF"},
      // Identifiers are maximal runs outside the delimiters.
      {"a,b", "ID\"a,b\" EOF"},
      {"x';!|<+*/#\"\\", "ID\"x';!|<+*/#\\\"\\\\\" EOF"},
      {"_", "UNDERSCORE EOF"},
      {"_ _", "UNDERSCORE UNDERSCORE EOF"},
      {"_x x_ __", "ID\"_x\" ID\"x_\" ID\"__\" EOF"},
      {"(_)", "LPAREN UNDERSCORE RPAREN EOF"},
      {"type cotype", "ID\"type\" ID\"cotype\" EOF"},
      // Carriage returns belong to identifiers.
      {"nat : type\r\n.", "ID\"nat\" COLON ID\"type\\r\" PERIOD EOF"},
      {"a : type.\r\n", "ID\"a\" COLON ID\"type\" PERIOD ID\"\\r\" EOF"},
      {"\r", "ID\"\\r\" EOF"},
      // Bytes are not decoded: a UTF-8 letter and its neighbours form one identifier.
      {"caf\xc3\xa9s x", "ID\"caf\\195\\169s\" ID\"x\" EOF"},
      {std::string("a\0b", 3), "ID\"a\\000b\" EOF"},
      {"\x0b\x0c", "ID\"\\011\\012\" EOF"},
  };
  for (const auto& c : cases) EXPECT_EQ(show(lex_string(c.input)), c.tokens) << quote_text(c.input);
}

TEST(Lexer, UnexpectedCharacters) {
  std::vector<Case> cases = {
      {"a-b", "lexer: unexpected character '-' at line 1"},
      {"a - b", "lexer: unexpected character '-' at line 1"},
      {"x -", "lexer: unexpected character '-' at line 1"},
      {"=>", "lexer: unexpected character '>' at line 1"},
      {"a->>b", "lexer: unexpected character '>' at line 1"},
      {"a : b.\n%% c - d\n\nx > y", "lexer: unexpected character '>' at line 4"},
      {"a\r\n\r\n-", "lexer: unexpected character '-' at line 3"},
  };
  for (const auto& c : cases) {
    try {
      lex_string(c.input);
      // Without this, an input that lexes would pass unnoticed, since the comparison sits in the
      // handler.
      ADD_FAILURE() << "no failure for " << quote_text(c.input);
    } catch (const Failure& f) {
      EXPECT_EQ(f.message(), c.tokens) << quote_text(c.input);
    }
  }
}

TEST(Lexer, LongInputIsOneLoop) {
  std::string in;
  for (int i = 0; i < 200000; ++i) in += "a : (b -> c).%% x\n";
  auto ts = lex_string(in);
  // Each pass adds eight tokens, from "a" to the period, and a comment that adds none; the final
  // EOF makes 1600001.
  EXPECT_EQ(ts.size(), 200000u * 8 + 1);
  EXPECT_EQ(ts.back(), Token::of(TokKind::EOF_));
}

}  // namespace
}  // namespace sigcheck
