#pragma once
// Elaboration: the parse tree of a whole file to a signature of the internal syntax. Purely
// structural: no names are resolved and no fresh names drawn. It decides which forms are types
// and which terms, gives "type" and "cotype" their meaning, and rejects the forms the grammar
// lets through but the language does not have.
//
// Where a node has several parts, the later declaration, a Pi's body and a definition's body
// are elaborated first, an application's head before its arguments (left to right); the first
// fault met is the one reported. None of these functions catches or appends to a failure.

#include <utility>

#include "ast.h"
#include "parseast.h"

namespace sigcheck {

// The declarations of a Dec2 chain, or of a single Dec, DecDefI or DecDefC (which elaborates
// like DecDefI), in file order, every count absent. Fails as the functions below do, or with
// "cannot elaborate declaration " + debugshow for a root of any other kind.
Signature elaborateDec(const Parseast& tree);

// A node in type position. Fails with "cannot elaborate type " + debugshow for a lambda (or a
// declaration node).
Tp elaborateTp(const Parseast& p);

// A node in term position. Fails with "does not support typed lambda abstraction, please
// remove types" for LamT, and "Cannot elaborate tm at " + debugshow for a Pi type, an arrow (or
// a declaration node).
Tm elaborateTm(const Parseast& p);

// The head and spine of an application chain or identifier. Fails with "cannot elaborate
// headspine " + debugshow for a head that is not an identifier (a parenthesised one).
std::pair<Id, Spine> elaborateHeadSpine(const Parseast& p);

// Placeholder for "_", Name for any other text. Fails with "cannot elaborate id " + debugshow
// for a node that is not an Id (the parser never puts one where a name or binder stands).
Id elaborateId(const Parseast& p);

}  // namespace sigcheck
