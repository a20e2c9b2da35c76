#pragma once
// Bidirectional type reconstruction: checks kinds, types and terms while filling in what the
// user left out (placeholders, untyped binders, implicit arguments), closes declared types over
// their implicit parameters, and checks a whole signature in two passes.
//
// Every judgement takes the typing context and the signature pair and returns the new context
// with its results; each appends its "\n when ..." line (the context text computed first) to a
// failure that leaves it.

#include <tuple>
#include <utility>
#include <vector>

#include "ast.h"
#include "typing_context.h"

namespace sigcheck {

// ----- Judgements -----
std::pair<Ctx, Tp> tr_kind(const Tp& k, const Ctx& ctx, const SigPair& sig);
std::pair<Ctx, Tp> tr_type_cotype(const Tp& a, const Ctx& ctx, const SigPair& sig);
// (context, rebuilt family application, its kind)
std::tuple<Ctx, Tp, Tp> tr_synth_kind(const Tp& a, const Ctx& ctx, const SigPair& sig);
// (context, rebuilt spine, the type left after the arguments). Inserts one placeholder
// argument per implicit parameter of a constant head.
std::tuple<Ctx, Spine, Tp> tr_feed_spine(const Spine& sp, const Lookup& head, const Ctx& ctx,
                                         const SigPair& sig);
// (context, rebuilt term, a type of it)
std::tuple<Ctx, Tm, Tp> tr_check_type(const Tm& m, const Tp& a, const Ctx& ctx, const SigPair& sig);
std::tuple<Ctx, Tm, Tp> tr_synth_type(const Tm& m, const Ctx& ctx, const SigPair& sig);

// ----- Closing a declared type over its implicit parameters -----
using Implicits = std::vector<std::pair<Id, Tp>>;
// (the type or kind closed over its implicit parameters, their number)
std::pair<Tp, int> check_kind_or_type(const Tp& a, const SigPair& sig);

// ----- Checking a signature -----
// The checked signature: every declaration with its implicit-parameter count, every definition
// body checked and guarded. Fails on the first fault.
Signature typecheckSig(const Signature& sig);
// Fails "name X occurred twice" for the first second occurrence.
void assert_no_repeat_names(const Signature& sig);
Signature tr_sig(const Signature& checked, const Signature& todo);
Dec tr_decl(const Dec& d, const SigPair& sig);
Signature tr_check_rec_def(const Signature& finished, const Signature& todo);
class GuardMemory;
// With a memory, the guardedness walk reuses and adds to it (see GuardMemory).
Tm check_def_body(const Id& x, const Tm& m, const Tp& a, int n, const SigPair& sig,
                  GuardMemory* memory = nullptr);

}  // namespace sigcheck
