/*
 * Renders token kinds, raw texts and whole tokens as strings: the first two are built directly
 * here, while a whole token goes through pp_tok and a Formatter.
 */
#include "token.h"

#include "format.h"
#include "parseast.h"

namespace sigcheck {

std::string_view tok_kind_name(TokKind k) {
  switch (k) {
    case TokKind::LPAREN:
      return "Token.LPAREN";
    case TokKind::RPAREN:
      return "Token.RPAREN";
    case TokKind::LCURLYBRACE:
      return "Token.LCURLYBRACE";
    case TokKind::RCURLYBRACE:
      return "Token.RCURLYBRACE";
    case TokKind::LSQBRACKET:
      return "Token.LSQBRACKET";
    case TokKind::RSQBRACKET:
      return "Token.RSQBRACKET";
    case TokKind::PERIOD:
      return "Token.PERIOD";
    case TokKind::PERCENT:
      return "Token.PERCENT";
    case TokKind::COLON:
      return "Token.COLON";
    case TokKind::DOUBLECOLON:
      return "Token.DOUBLECOLON";
    case TokKind::EQUAL:
      return "Token.EQUAL";
    case TokKind::UNDERSCORE:
      return "Token.UNDERSCORE";
    case TokKind::RIGHTARROW:
      return "Token.RIGHTARROW";
    case TokKind::EOF_:
      return "Token.EOF";
    case TokKind::ID:
      return "Token.ID";
  }
  // Reached only if k holds a value outside the enumerators; leaving out a default label lets
  // compilers warn when a new kind has no case.
  return "Token.?";
}

std::string quote_text(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out += '"';
  // Unsigned, so bytes from 128 up stay positive in the range test and the digit arithmetic below.
  for (unsigned char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\b':
        out += "\\b";
        break;
      default:
        if (c >= 32 && c <= 126) {
          out += static_cast<char>(c);
        } else {
          // Padded to three digits, so a digit that follows in the text cannot be read as part of
          // the escape: byte 7 gives \007, byte 233 gives \233.
          out += '\\';
          out += static_cast<char>('0' + c / 100);
          out += static_cast<char>('0' + c / 10 % 10);
          out += static_cast<char>('0' + c % 10);
        }
    }
  }
  out += '"';
  return out;
}

std::string show_tok(const Token& t) {
  Formatter f;
  pp_tok(f, t);
  return f.finish();
}

}  // namespace sigcheck
