#pragma once
// The tokens of the signature language, their printed names and the quoted form of texts that
// the front end's structural printouts use.

#include <cstdint>
#include <string>
#include <string_view>

#include "ast.h"

namespace sigcheck {

// The fourteen kinds without data, in their declared order, then ID. The end-of-input kind is
// spelled EOF_ because <cstdio> defines EOF as a macro; it prints as "Token.EOF".
enum class TokKind : std::uint8_t {
  LPAREN,
  RPAREN,
  LCURLYBRACE,
  RCURLYBRACE,
  LSQBRACKET,
  RSQBRACKET,
  PERIOD,
  PERCENT,
  COLON,
  DOUBLECOLON,
  EQUAL,
  UNDERSCORE,
  RIGHTARROW,
  EOF_,
  ID,
};

// A token: a kind, and for ID the identifier's bytes (interned). Equal when the kinds are and,
// for ID, the texts are byte for byte.
struct Token {
  TokKind kind = TokKind::EOF_;
  Sym text;  // ID only; the empty text otherwise

  static Token of(TokKind k) { return Token{k, Sym()}; }
  static Token id(Sym s) { return Token{TokKind::ID, s}; }
  static Token id(std::string_view s) { return Token{TokKind::ID, Sym::intern(s)}; }
  bool is(TokKind k) const { return kind == k; }
  bool operator==(const Token& o) const { return kind == o.kind && text == o.text; }
  bool operator!=(const Token& o) const { return !(*this == o); }
};

// "Token." followed by the kind's name, for every kind ("Token.ID" for ID).
std::string_view tok_kind_name(TokKind k);

// The quoted form of a text: between double quotes, with \" \\ \n \t \r \b, printable ASCII as
// itself and every other byte as a backslash and three decimal digits.
std::string quote_text(std::string_view text);

// The printed form of a token: the token printer rendered alone by a fresh formatter, so a long
// ID breaks after "(Token.ID" onto a second line indented by three.
std::string show_tok(const Token& t);

}  // namespace sigcheck
