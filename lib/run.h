#pragma once
// The state of one run, in one object: the interned texts and the node pool, the fresh-name
// counter with its reserved names, the binding table of the contexts, the context printed last,
// and the pointers and counters that the checker's modules keep between calls.
//
// The state lives at one fixed place, `run_state`, so that every module reaches its part in
// one load, as it would a global of its own. The process starts in a base run, ready before any
// static initialisation (so constants built then, like those of the unit tests, belong to it),
// which lasts as long as the process. A FreshRun installs a fresh state in its place and, when
// it ends, frees that state and puts the one before back. Runs nest, and they assume one thread
// at a time, like the reference counts.
//
// Nothing made in a run may outlive it: its texts, nodes and contexts point into the run's
// table, pool and binding rows, which go with it. The few values that every run shares (the
// texts "" and "_", the types type and cotype, the base weak types) are made apart and kept for
// the process.

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ast.h"
#include "hereditary_substitution.h"
#include "stack.h"
#include "typing_context.h"

namespace sigcheck {

struct CtxCell;
struct Solved;

// Whether nodes come from the run's pool. Under AddressSanitizer every node is an allocation of
// its own, so that a use after free is still caught, and a run frees everything it made.
#ifdef SIGCHECK_ASAN
inline constexpr bool kPoolNodes = false;
#else
inline constexpr bool kPoolNodes = true;
#endif

namespace detail {

// ----- Texts and nodes (ast.cpp) -----
class SymTable;
struct SymTableDeleter {
  void operator()(SymTable* t) const;
};
class WorkList;

// A block of kHugeBlockBytes aligned to a huge page and asked to be backed by huge pages where
// the system has them: the checker chases pointers across many megabytes of nodes, and with
// small pages most of those steps also miss the address cache. Mapped apart from the heap, so
// that the alignment leaves no holes in it. Null when the system gives no such mapping (under
// an address-space limit, say).
inline constexpr std::size_t kHugeBlockBytes = std::size_t{1} << 21;
void* map_huge_block();
void unmap_huge_block(void* b) noexcept;

// Memory given back only when its run ends. The first blocks are of kBlockBytes from the heap,
// in small pages, so that a small run needs no more than it touches (a huge page is resident
// whole); later ones are huge blocks, or plain ones again where no huge block can be had.
class Blocks {
 public:
  static constexpr std::size_t kBlockBytes = std::size_t{1} << 20;
  constexpr Blocks() = default;
  Blocks(Blocks&& o) noexcept : list_(std::exchange(o.list_, {})) {}
  Blocks& operator=(Blocks&& o) noexcept {
    std::swap(list_, o.list_);
    return *this;
  }
  ~Blocks() {
    for (const Block& b : list_) {
      if (b.huge)
        unmap_huge_block(b.start);
      else
        ::operator delete(b.start);
    }
  }
  struct Block {
    void* start;
    std::size_t bytes;
    bool huge;
  };
  Block take() {
    constexpr std::size_t kSmallBlocks = 8;
    list_.reserve(list_.size() + 1);
    Block b{nullptr, kBlockBytes, false};
    if (list_.size() >= kSmallBlocks) b = {map_huge_block(), kHugeBlockBytes, true};
    if (!b.start) b = {::operator new(kBlockBytes), kBlockBytes, false};
    list_.push_back(b);
    return b;
  }

 private:
  std::vector<Block> list_;
};

struct FreeCell {
  FreeCell* next;
};

// One free list per size, in steps of 8 bytes, carved from large blocks.
struct NodePool {
  static constexpr std::size_t kStep = 8;
  static constexpr std::size_t kMaxPooled = 256;
  FreeCell* free[kMaxPooled / kStep + 1] = {};
  char* next = nullptr;
  char* end = nullptr;
  Blocks blocks;
};

// ----- Fresh names (uid.cpp) -----
// The reserved numbers of one prefix. `next` is a lower bound of the smallest reserved number
// not yet passed, none (all bits set) when there is none.
struct ReservedNumbers {
  std::vector<std::uint64_t> numbers;
  bool sorted = true;
  std::uint64_t next = UINT64_MAX;
};

// ----- Substitution (hereditary_substitution.cpp) -----
// The capture answer last worked out for a solution, and Sym::births() then.
struct CaptureAnswer {
  Tm n;
  std::uint64_t births = 0;
  bool answer = false;
};

// ----- Borrowed lists (borrowed.h) -----
// The spare lists of one element type, with the function that frees one of them.
class SpareLists {
 public:
  constexpr SpareLists() = default;
  SpareLists(SpareLists&& o) noexcept
      : lists(std::exchange(o.lists, {})), destroy(std::exchange(o.destroy, nullptr)) {}
  SpareLists& operator=(SpareLists&& o) noexcept {
    std::swap(lists, o.lists);
    std::swap(destroy, o.destroy);
    return *this;
  }
  ~SpareLists() {
    for (void* l : lists) destroy(l);
  }
  std::vector<void*> lists;
  void (*destroy)(void*) = nullptr;
};
inline constexpr std::size_t kBorrowedKinds = 16;

}  // namespace detail

// ----- Contexts (typing_context.cpp) -----
// The live binding cells of one text.
struct TextBindings {
  std::uint32_t live = 0;     // how many cells bind the text
  std::uint32_t gen = 0;      // how many of them are a metavariable's type entry (bind a Gen)
  CtxCell* newest = nullptr;  // the newest of them, or null when there is none
};

// The rows of the texts, by their serial numbers; a text past the rows made so far has not been
// bound. One array for all texts, so that a lookup costs a bound check and one load more than a
// field of the text would.
class BindingTable {
 public:
  constexpr BindingTable() = default;
  BindingTable(BindingTable&& o) noexcept
      : rows_(std::exchange(o.rows_, nullptr)), size_(std::exchange(o.size_, 0)) {}
  BindingTable& operator=(BindingTable&& o) noexcept {
    std::swap(rows_, o.rows_);
    std::swap(size_, o.size_);
    return *this;
  }
  ~BindingTable() { delete[] rows_; }
  // The row of s, made if need be.
  TextBindings& of(Sym s) {
    if (s.serial() >= size_) grow(s.serial());
    return rows_[s.serial()];
  }
  // The row of s, which a binding of s has made.
  TextBindings& made(Sym s) {
    assert(s.serial() < size_ && "BindingTable: no row for a text that a cell binds");
    return rows_[s.serial()];
  }
  // Null for a text past the rows.
  const TextBindings* find(Sym s) const {
    return s.serial() < size_ ? &rows_[s.serial()] : nullptr;
  }

 private:
  void grow(std::uint32_t serial) {
    std::size_t n = std::max<std::size_t>(2 * size_, 1024);
    while (n <= serial) n *= 2;
    auto* rows = new TextBindings[n];
    std::copy(rows_, rows_ + size_, rows);
    delete[] rows_;
    rows_ = rows;
    size_ = n;
  }
  TextBindings* rows_ = nullptr;
  std::size_t size_ = 0;
};

// What the run knows of one text met as a Gen head, by the text's dense number (GenNumbers).
struct GenRow {
  // The newest live CtxUvar cell of the text, and the newest live solution of it that no entry
  // took in yet; each links the older ones of the same text.
  CtxCell* uvar_cells = nullptr;
  Solved* solutions = nullptr;
  // Where the longest list of arguments met is kept in RunState::gen_args, and its length.
  std::uint32_t args_at = 0;
  std::uint8_t args_len = 0;
  // How every term and type built so far applies it: `kTermHead`, `kFamilyHead`, and
  // `kIrregular` once some application had an argument that is no bare Name, or arguments that
  // are no prefix of the longest list met, or too many to keep.
  static constexpr std::uint8_t kTermHead = 1, kFamilyHead = 2, kIrregular = 4;
  std::uint8_t uses = 0;
  // How many applications were built, counted up to kManyApplications.
  static constexpr std::uint8_t kManyApplications = 8;
  std::uint8_t applications = 0;
  // Instantiation: the pass that last asked for the text.
  std::uint32_t mark = 0;
  // Whether the row was made when its metavariable was, so that it has seen every application
  // and every CtxUvar cell of it (the rows of other texts are kept only for their number).
  bool tracked = false;
  // Tracked rows: RunState::metavars_made once the metavariable was made. No entry made before
  // can mention it (EntryBox::born).
  std::uint64_t made = 0;
};

// ----- Contexts (typing_context.cpp) -----
// The cells of the context headed by `top` (a cell of typing_context.cpp), by depth, once it
// was asked for enough of them; `asked` counts the questions meanwhile. Forgotten when the
// cell goes.
namespace detail {
// Once built, the cells listed at the depths below `alive` are alive, and each heads the cells
// listed below it: a cell that goes lowers `alive` to its depth if it is listed there.
struct DepthIndex {
  const void* top = nullptr;
  std::uint32_t asked = 0;
  bool built = false;
  std::uint32_t alive = 0;
  std::vector<void*> cells;
};
// The newest cell solved as pushed (typing_context.cpp's) of the last context whose solutions
// so pushed were all found bound nowhere, Sym::births() then, and the or of the bloom bits of
// their texts: that holds until a text with those bits is born, as long as the cell lives (it
// forgets itself when it goes). The bloom bits of the texts born last, by birth number, tell.
struct BoundNowhere {
  const void* solved = nullptr;
  std::uint64_t births = 0;
  std::uint64_t bloom = 0;
};
inline constexpr std::uint64_t kBirthsKept = 64;
// The variables last listed on a chain of cells (typing_context.cpp's `var` or `free`), read
// without recorded solutions, and the newest cell listed: a context made on top of it lists
// only its newer cells. Forgotten when that cell goes, which keeps the rest alive.
struct VarListing {
  const void* top = nullptr;
  std::vector<VarInScope> vars;
  // The terms of the listing's first variables, made once (no Pi type among theirs): the
  // spine of the next hole over the variables in scope extends it in place.
  Spine terms;
};
// The variables of the last long pattern tested in a context without recorded solutions, the
// entries they were found at, and that context's top cell: forgotten when the cell goes.
// The run of the kept variables with their types (PatternBindings), as far as the abstractions
// over them have asked, from the second on. `bare` leading types were found unbound bare families
// (a fact that only a birth of a binder can undo) while Sym::births() was `births`; the names of
// the first `named` of them are in `names`.
struct PatternChain {
  // Whether a chain was made over these variables before: the first is made plainly, as most
  // kept variables never see a second one, and from the second on they go into the run.
  bool seen = false;
  PiRun run;
  TermNames::BareRun names;
  std::size_t bare = 0, named = 0;
  std::uint64_t births = 0;
};
struct PatternBindings {
  const void* top = nullptr;
  const void* anchor = nullptr;  // the cell of the newest binding found
  Spine args;                    // the pattern tested
  std::vector<Id> vars;
  std::vector<const EntryVersion*> at;
  std::vector<const CtxCell*> cells;  // of the bindings at
  // The types of the first entries of at, for the abstractions over the pattern, and whether
  // one of them is a metavariable's type entry (no variable to abstract over): read when an
  // abstraction first asks, kept while the next pattern extends this one at the same entries,
  // and let go with the top cell.
  std::vector<Tp> types;
  // The variables with their types as far as the abstractions have asked, for the chains over
  // them, with those chains' names: let go, for new ones, whenever `types` is.
  PatternChain chain;
  bool unfit = false;
  bool underscore = false;     // whether a variable has the text "_"
  std::uint64_t versions = 0;  // RunState::version_changes when kept
  // Names this keeping among all of the run (RunState::patterns_kept): vars are those of the
  // test that kept them while it stays the same.
  std::uint64_t serial = 0;
};
// A long spine found to feed a Pi type the names of its own leading binders, by the Pi type's
// node (hereditary_substitution.cpp): the type after those binders, and whether one of them
// was a name (not the placeholder). A node that goes forgets its entry (TpNode::fed_known),
// so no key outlives what it names.
struct FedOwn {
  Spine sp;
  const Tp* body = nullptr;
  bool named = false;
};
using FedOwnMemo = std::unordered_map<const void*, FedOwn>;
// The last long abstraction over variables (abstract_over_tp), which the next one over the same
// variables at the same types takes again: its Pi types hold what to compare.
struct LastAbstraction {
  Tp out;
  std::size_t vars = 0;
  const Tp* body = nullptr;  // out's innermost body (pi_run_innermost for a chain over a run)
  // out's names when it is a chain over families without arguments (else empty): gathered,
  // and sealed when first asked for
  std::optional<TermNames> names;
};
}  // namespace detail

// ---------------------------------------------------------------------------------------------
struct RunState {
  // Texts: the table is made at the first intern. Sym::births() counts here.
  std::unique_ptr<detail::SymTable, detail::SymTableDeleter> syms;
  std::uint64_t binder_births = 0;
  std::uint64_t born_blooms[detail::kBirthsKept] = {};
  // Nodes, and the nodes waiting to be freed while a release runs. Under AddressSanitizer,
  // where every node is an allocation of its own, the nodes made minus those freed: a run that
  // ends with some left has let one outlive it, and stops the program.
  detail::NodePool pool;
  detail::WorkList* pending = nullptr;
  std::int64_t live_nodes = 0;
  // Fresh names.
  std::uint64_t uid_counter = 1;
  std::uint64_t uid_draws = 0;
  detail::ReservedNumbers reserved_z, reserved_u;
  // Contexts: how many metavariables were made (never reset: entries and metavariables are
  // ordered by it, see EntryBox::born), the binding table, the context printed last. The
  // handles below the table: at the end they are dropped before it, as their cells leave its
  // rows.
  std::uint64_t metavars_made = 0;
  BindingTable bindings;
  std::vector<CtxEntry> last_shown;
  detail::DepthIndex depth_index;
  detail::BoundNowhere bound_nowhere;
  detail::VarListing var_listing[2];  // the variables, the free variables
  detail::PatternBindings pattern_bindings;
  // How often an entry gained a version or had its newest one marked for a newer solution:
  // while this stays put, an entry reads through the version it read through before.
  std::uint64_t version_changes = 0;
  std::uint64_t patterns_kept = 0;  // PatternBindings::serial
  // How many solutions recorded for later live: while none does, no text counts
  // Sym::in_solutions.
  std::uint64_t recorded_solutions = 0;
  detail::LastAbstraction last_abstraction;
  std::unique_ptr<detail::FedOwnMemo> fed_own;
  // Fresh names: the record of draws in force (uid.cpp's own type).
  void* draw_record = nullptr;
  // Substitution: the newest memo, the last capture answer, and how deep substitutions nest
  // (the outermost lets go of the answer). The dense numbers of the metavariables' texts, by
  // serial (the number + 1, 0 for none), and the texts by number.
  SubstMemo::Impl* current_memo = nullptr;
  detail::CaptureAnswer uncapturable;
  int substitution_depth = 0;
  std::vector<std::uint32_t> gen_by_serial;
  std::vector<Sym> gen_texts;
  std::vector<GenRow> gen_rows;
  std::vector<Id> gen_args;
  std::uint32_t instantiate_marks = 0;
  // Reconstruction: the abstraction memo in force (type_reconstruct.cpp's own type), and the
  // list that the level above a Pi type's body offers for its binders to be removed later.
  void* abs_memo = nullptr;
  std::vector<Id>* chain_removals = nullptr;
  // A run that ends with the process keeps the context of a signature's last declaration
  // instead of freeing it cell by cell (the largest, often), when nothing is checked after
  // it: the end of the run lets go of everything at once.
  bool ends_with_process = false;
  bool keep_declaration_context = false;
  std::vector<Ctx> kept_contexts;
  // Unification (unification.cpp's own types): the frames of the innermost draining loop, the
  // signature lookups of the outermost one, the calls entered, the equations queued.
  void* unify_waiting = nullptr;
  void* unify_sig_lookups = nullptr;
  std::uint64_t unify_entries = 0;
  std::int64_t unify_queued = 0;
  // The spare lists of Borrowed, by element type.
  detail::SpareLists spare[detail::kBorrowedKinds];

  constexpr RunState() = default;
  RunState(RunState&&) = default;
  RunState& operator=(RunState&&) = default;
};

// The state in force. The base run's is never destroyed: constants of the process may hold its
// nodes until the very end, and static destructors run in no order that would free them first.
union RunStorage {
  constexpr RunStorage() : state() {}
  ~RunStorage() {}
  RunState state;
};
extern RunStorage run_storage;
inline constexpr RunState& run_state = run_storage.state;

inline std::uint64_t Sym::births() { return run_state.binder_births; }

// Dense numbers for the texts met as Gen heads, in the order first met, and back: the sets of
// Gens are bit sets over them, and their rows (GenRow) are kept by them.
struct GenNumbers {
  static constexpr std::uint32_t kNone = UINT32_MAX;
  static std::uint32_t of(Sym s) {
    std::vector<std::uint32_t>& by_serial = run_state.gen_by_serial;
    const std::uint32_t i = s.serial();
    if (i >= by_serial.size())
      by_serial.resize(std::max<std::size_t>(i + 1, 2 * by_serial.size()), 0);
    std::uint32_t& n = by_serial[i];
    if (n == 0) {
      run_state.gen_texts.push_back(s);
      run_state.gen_rows.emplace_back();
      n = static_cast<std::uint32_t>(run_state.gen_texts.size());
    }
    return n - 1;
  }
  static std::uint32_t find(Sym s) {
    const std::vector<std::uint32_t>& by_serial = run_state.gen_by_serial;
    const std::uint32_t i = s.serial();
    return i < by_serial.size() && by_serial[i] != 0 ? by_serial[i] - 1 : kNone;
  }
  static Sym text(std::uint32_t n) { return run_state.gen_texts[n]; }
  static GenRow& row(std::uint32_t n) { return run_state.gen_rows[n]; }
};
inline constexpr GenNumbers gen_numbers;

// A pointer of a module's own type among the run's state, which keeps it as void*: the module
// declares one of these where it had a pointer variable, and uses it as it used that.
template <class T, void* RunState::*M>
struct RunPointer {
  operator T*() const { return static_cast<T*>(run_state.*M); }
  T* operator->() const { return static_cast<T*>(run_state.*M); }
  T& operator*() const { return *static_cast<T*>(run_state.*M); }
  const RunPointer& operator=(T* p) const {
    run_state.*M = p;
    return *this;
  }
};

// Installs a fresh state for its lifetime; the state before comes back when it ends.
class FreshRun {
 public:
  FreshRun();
  ~FreshRun();
  FreshRun(const FreshRun&) = delete;
  FreshRun& operator=(const FreshRun&) = delete;
  // The process ends soon after the run: when it ends, the run's memory is left to the
  // process's exit instead of being freed (but under AddressSanitizer, which checks that
  // everything is freed).
  void ends_with_process() { run_state.ends_with_process = kPoolNodes; }

 private:
  RunState outer_;
};

}  // namespace sigcheck
