#pragma once
// The printing of the typing context's parts for messages and traces, and of a whole context
// as its difference against the context printed last. Nothing here fails.

#include <cstdint>
#include <string>

namespace sigcheck {

// Declared with the typing context.
enum class UvarSort : std::uint8_t;
struct UvarRes;
struct AssumpComp;
class Assump;
struct CtxEntry;
class Ctx;

// "unresolved", "(resolved as S)" or "(resolved as M of type A)".
std::string ds_uvar_res(const UvarRes& r);
// "[tp]" or "[tm]".
std::string ds_uvar_tp(UvarSort k);
// The head applied to its variables, as a term prints; the assumptions as "[c1 = c2, ...]".
std::string ds_assump_comp(const AssumpComp& c);
std::string ds_assump(const Assump& l);
// One entry, after its marker: "[r]", "[F]", "[U]", "[=tp]" or "[=tm]".
std::string ds_ctxname(const CtxEntry& e);
// The difference against the context printed last: "{" + removed entries ("- ", baseline
// order) then added ones ("+ ", newest first) + "} (additions only)". That record becomes ctx.
std::string ds_ctxtype(const Ctx& ctx);
// " \tin context " + ds_ctxtype(ctx): the context line of failure messages.
std::string ds_ctx_line(const Ctx& ctx);
// Puts the record of the last printed context back to the empty context (tests, fuzzer).
void reset_last_shown_ctx();

}  // namespace sigcheck
