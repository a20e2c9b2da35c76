/*
 * Pins down token equality and the two printed forms with literal expected strings. Tokens compare
 * by kind, and identifiers also by text; quote_text turns raw bytes into an escaped, quoted
 * literal; show_tok puts that literal inside a constructor form and may break the line before it.
 */
#include "token.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sigcheck {
namespace {

TEST(Token, Equality) {
  EXPECT_EQ(Token::id("a"), Token::id(std::string("a")));
  EXPECT_NE(Token::id("a"), Token::id("b"));
  // An identifier with empty text still differs from the end token, so the kind counts and not the
  // text alone.
  EXPECT_NE(Token::id(""), Token::of(TokKind::EOF_));
  EXPECT_EQ(Token::of(TokKind::COLON), Token::of(TokKind::COLON));
  EXPECT_NE(Token::of(TokKind::COLON), Token::of(TokKind::DOUBLECOLON));
}

TEST(Token, QuotedForm) {
  struct Case {
    std::string text, quoted;
  };
  // Numeric escapes are three decimal digits, not octal: byte 0x0b is 11 and prints as \011. Bytes
  // from 0x7f up are escaped one by one, so the pair c3 a9 gives \195\169. The explicit length 5
  // is needed because the text starts with a NUL, which would otherwise end it.
  std::vector<Case> cases = {
      {"", "\"\""},
      {"nat", "\"nat\""},
      {"a\"b\\c", "\"a\\\"b\\\\c\""},
      {"\n\t\r\b", "\"\\n\\t\\r\\b\""},
      {" ~", "\" ~\""},
      {std::string("\0\x07\x0b\x0c\x1f", 5), "\"\\000\\007\\011\\012\\031\""},
      {"\x7f\x80\xc3\xa9\xff", "\"\\127\\128\\195\\169\\255\""},
      {"@[<2>", "\"@[<2>\""},
  };
  for (const auto& c : cases) EXPECT_EQ(quote_text(c.text), c.quoted) << c.text;
}

TEST(Token, ShowTok) {
  struct Case {
    Token tok;
    std::string shown;
  };
  std::vector<Case> cases = {
      {Token::of(TokKind::LPAREN), "Token.LPAREN"},
      {Token::of(TokKind::RPAREN), "Token.RPAREN"},
      {Token::of(TokKind::LCURLYBRACE), "Token.LCURLYBRACE"},
      {Token::of(TokKind::RCURLYBRACE), "Token.RCURLYBRACE"},
      {Token::of(TokKind::LSQBRACKET), "Token.LSQBRACKET"},
      {Token::of(TokKind::RSQBRACKET), "Token.RSQBRACKET"},
      {Token::of(TokKind::PERIOD), "Token.PERIOD"},
      {Token::of(TokKind::PERCENT), "Token.PERCENT"},
      {Token::of(TokKind::COLON), "Token.COLON"},
      {Token::of(TokKind::DOUBLECOLON), "Token.DOUBLECOLON"},
      {Token::of(TokKind::EQUAL), "Token.EQUAL"},
      {Token::of(TokKind::UNDERSCORE), "Token.UNDERSCORE"},
      {Token::of(TokKind::RIGHTARROW), "Token.RIGHTARROW"},
      {Token::of(TokKind::EOF_), "Token.EOF"},
      {Token::id("f"), "(Token.ID \"f\")"},
      {Token::id("a\r"), "(Token.ID \"a\\r\")"},
      {Token::id("\xc8"), "(Token.ID \"\\200\")"},
      // 65 letters: exactly 78 characters, one line.
      {Token::id(std::string(65, 'x')), "(Token.ID \"" + std::string(65, 'x') + "\")"},
      // 66 letters: 79 characters flat, so the hint breaks and the quoted form goes on at 3.
      {Token::id(std::string(66, 'x')), "(Token.ID\n   \"" + std::string(66, 'x') + "\")"},
      // A quoted form longer than a line is never split.
      {Token::id(std::string(100, 'x')), "(Token.ID\n   \"" + std::string(100, 'x') + "\")"},
  };
  for (const auto& c : cases) EXPECT_EQ(show_tok(c.tok), c.shown);
  // Checks the width that the one-line case relies on: 11 characters before the letters, 65
  // letters and 2 after them make 78.
  EXPECT_EQ(show_tok(Token::id(std::string(65, 'x'))).size(), 78u);
}

}  // namespace
}  // namespace sigcheck
