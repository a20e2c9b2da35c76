/*
 * Splits the input into tokens in one left-to-right loop that switches on the byte at i.
 * Punctuation has its own cases, and any other byte starts an identifier that scanUntil extends to
 * the next delimiter. Each branch advances i or fails, so the loop ends. The delimiter table is
 * built on first use and shared by later calls.
 */
#include "lexer.h"

#include <algorithm>
#include <array>
#include <string>

#include "failure.h"

namespace sigcheck {

namespace {

// One flag per byte value, so testing for a delimiter is a single array lookup.
struct DelimiterTable {
  std::array<bool, 256> is{};
  DelimiterTable() {
    for (unsigned char c : delimiters) is[c] = true;
  }
};
const DelimiterTable& delimiter_table() {
  static const DelimiterTable t;
  return t;
}

// The end of the identifier that starts at `from`: the first delimiter at or after it, or the
// end of the input.
std::size_t scanUntil(std::string_view in, std::size_t from) {
  const auto& d = delimiter_table().is;
  // The cast in the loop keeps bytes from 0x80 up from becoming negative indices where char is
  // signed.
  std::size_t i = from;
  while (i < in.size() && !d[static_cast<unsigned char>(in[i])]) ++i;
  return i;
}

// Where lexing goes on after a "%%" whose text starts at `from`: just past the next line feed,
// or npos when the input ends first.
std::size_t dropped(std::string_view in, std::size_t from) {
  std::size_t nl = in.find('\n', from);
  return nl == std::string_view::npos ? nl : nl + 1;
}

[[noreturn]] void unexpected_character(std::string_view in, std::size_t at) {
  auto line = 1 + std::count(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(at), '\n');
  fail(std::string("lexer: unexpected character '") + in[at] + "' at line " + std::to_string(line));
}

}  // namespace

std::vector<Token> lex_string(std::string_view in) {
  std::vector<Token> out;
  std::size_t i = 0;
  const std::size_t n = in.size();
  auto single = [&](TokKind k) {
    out.push_back(Token::of(k));
    ++i;
  };
  while (i < n) {
    char c = in[i];
    bool has_next = i + 1 < n;
    switch (c) {
      case ' ':
      case '\n':
      case '\t':
        ++i;
        break;
      case '(':
        single(TokKind::LPAREN);
        break;
      case ')':
        single(TokKind::RPAREN);
        break;
      case '{':
        single(TokKind::LCURLYBRACE);
        break;
      case '}':
        single(TokKind::RCURLYBRACE);
        break;
      case '[':
        single(TokKind::LSQBRACKET);
        break;
      case ']':
        single(TokKind::RSQBRACKET);
        break;
      case '.':
        single(TokKind::PERIOD);
        break;
      case '=':
        single(TokKind::EQUAL);
        break;
      case ':':
        if (has_next && in[i + 1] == ':') {
          out.push_back(Token::of(TokKind::DOUBLECOLON));
          i += 2;
        } else {
          single(TokKind::COLON);
        }
        break;
      case '-':
        if (!has_next || in[i + 1] != '>') unexpected_character(in, i);
        out.push_back(Token::of(TokKind::RIGHTARROW));
        i += 2;
        break;
      case '>':
        // A valid arrow is consumed whole at its '-', so a '>' met here stands alone, as in "=>".
        // The call does not return, hence no break.
        unexpected_character(in, i);
      case '%':
        if (has_next && in[i + 1] == '%') {
          i = dropped(in, i + 2);
          // A comment that runs to the end of the input leaves i at n, so the loop ends normally
          // and EOF is still appended.
          if (i == std::string_view::npos) i = n;
        } else {
          single(TokKind::PERCENT);
        }
        break;
      // Every delimiter has a case above, so scanUntil moves at least one byte here. A carriage
      // return is no delimiter and becomes part of an identifier.
      default: {
        std::size_t end = scanUntil(in, i);
        std::string_view text = in.substr(i, end - i);
        out.push_back(text == "_" ? Token::of(TokKind::UNDERSCORE) : Token::id(text));
        i = end;
      }
    }
  }
  out.push_back(Token::of(TokKind::EOF_));
  return out;
}

}  // namespace sigcheck
