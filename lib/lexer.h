#pragma once
// The lexer: the bytes of a signature file, undecoded, to a list of tokens.

#include <string_view>
#include <vector>

#include "token.h"

namespace sigcheck {

// The delimiters: they end an identifier and are never part of one.
inline constexpr std::string_view delimiters = " \n\t[](){}:=->.%";

// The tokens of the whole input, in order, ending with exactly one EOF. White space is space,
// tab and line feed; "%%" comments run through the next line feed (or the end of the input).
// Fails with "lexer: unexpected character '-' at line N" for a "-" that does not begin "->",
// and likewise with '>' for a ">", N counting line feeds from 1. Linear time.
std::vector<Token> lex_string(std::string_view input);

}  // namespace sigcheck
