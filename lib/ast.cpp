#include "ast.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "failure.h"
#include "open_table.h"
#include "run.h"
#include "stack.h"

namespace sigcheck {

void* detail::map_huge_block() {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  constexpr std::size_t kBytes = kHugeBlockBytes;
  auto aligned = [](void* p) { return reinterpret_cast<std::uintptr_t>(p) % kBytes == 0; };
  auto advised = [](void* p) {
    // Advice only: without huge pages to give, the block stays in small ones.
    madvise(p, kBytes, MADV_HUGEPAGE);
    return p;
  };
  // The system often aligns a mapping of this size by itself; else one of twice the size is
  // trimmed to an aligned block.
  void* p = mmap(nullptr, kBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) return nullptr;
  if (aligned(p)) return advised(p);
  munmap(p, kBytes);
  void* m = mmap(nullptr, 2 * kBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (m == MAP_FAILED) return nullptr;
  const auto at = reinterpret_cast<std::uintptr_t>(m);
  const std::uintptr_t start = (at + kBytes - 1) & ~(kBytes - 1);
  if (start > at) munmap(m, start - at);
  if (start + kBytes < at + 2 * kBytes)
    munmap(reinterpret_cast<void*>(start + kBytes), at + 2 * kBytes - start - kBytes);
  return advised(reinterpret_cast<void*>(start));
#else
  return nullptr;
#endif
}

void detail::unmap_huge_block(void* b) noexcept {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  munmap(b, kHugeBlockBytes);
#else
  (void)b;
#endif
}

// ---------------------------------------------------------------------------------------------
// Symbols: an open-addressing table of (hash, data) pairs, doubled when half full, over records
// made in chunks that are freed only with the table, so every text keeps its address for the
// life of its run (run.h). The lexer interns every identifier and each fresh name is interned once,
// so the table sees millions of lookups: a probe compares the full hash before any bytes, and
// growing moves pairs without hashing a text again.
namespace {

std::uint64_t text_hash(std::string_view s) {
  constexpr std::uint64_t k1 = 0x9E3779B97F4A7C15ull, k2 = 0xD6E8FEB86659FD93ull;
  std::uint64_t h = (s.size() + 1) * k1;
  std::size_t i = 0;
  auto mix = [&](std::uint64_t w) {
    h = (h ^ w) * k1;
    h ^= h >> 29;
  };
  for (; i + 8 <= s.size(); i += 8) {
    std::uint64_t w;
    std::memcpy(&w, s.data() + i, 8);
    mix(w);
  }
  if (i < s.size()) {
    std::uint64_t w = 0;
    std::memcpy(&w, s.data() + i, s.size() - i);
    mix(w);
  }
  h ^= h >> 32;
  h *= k2;
  h ^= h >> 32;
  return h;
}

}  // namespace

namespace detail {

// The texts of one run. The records are made in chunks that keep their addresses, and go with
// the table.
class SymTable {
 public:
  using Data = Sym::Data;

  // The table starts at 2^14 slots: an input of any size interns a few thousand texts. The
  // texts that every run shares come first, with the serial numbers 0 and 1.
  SymTable() : slots_(std::size_t{1} << 14) {
    for (const Data* d : {Sym::empty(), Id::underscore().p_}) {
      const std::uint64_t h = text_hash(d->text);
      slots_.insert(h, [](const Slot&) { return false; }).first = Slot{h, d};
    }
  }

  // The record of text, made on first sight. A small direct-mapped cache of recent texts
  // answers first: a text is often interned again soon after (the identifiers of one
  // declaration, a fresh name wrapped at each use), and the cache stays in the processor's
  // cache where the table does not.
  const Data* find_or_add(std::string_view text) {
    const std::uint64_t h = text_hash(text);
    Slot& recent = recent_[h & (kRecent - 1)];
    if (recent.rec && recent.h == h && recent.rec->text == text) return recent.rec;
    auto [slot, found] =
        slots_.insert(h, [&](const Slot& s) { return s.h == h && s.rec->text == text; });
    if (!found) slot = Slot{h, make(text, h)};
    recent = slot;
    return recent.rec;
  }

  static Data record(std::string_view text, std::uint32_t serial) {
    // Two bits from the high end of the hash; the table's probes use the low end.
    const std::uint64_t h = text_hash(text);
    const std::uint64_t bloom =
        (std::uint64_t{1} << (h >> 58)) | (std::uint64_t{1} << ((h >> 52) & 63));
    return Data{std::string(text), bloom, serial};
  }

 private:
  struct Slot {
    std::uint64_t h = 0;
    const Data* rec = nullptr;  // null: free
    bool free() const { return !rec; }
    std::uint64_t hash() const { return h; }
  };
  static constexpr std::size_t kRecent = 4096;
  static constexpr std::size_t kPerChunk = 1024;

  const Data* make(std::string_view text, std::uint64_t) {
    if (chunks_.empty() || chunks_.back().size() == kPerChunk) {
      chunks_.emplace_back();
      chunks_.back().reserve(kPerChunk);
    }
    chunks_.back().push_back(record(text, serials_++));
    return &chunks_.back().back();
  }

  OpenTable<Slot> slots_;
  std::vector<std::vector<Data>> chunks_;  // each at most kPerChunk, never reallocated
  std::uint32_t serials_ = 2;
  Slot recent_[kRecent] = {};
};

void SymTableDeleter::operator()(SymTable* t) const { delete t; }

}  // namespace detail

Sym Sym::intern(std::string_view text) {
  auto& table = run_state.syms;
  if (!table) [[unlikely]]
    table.reset(new detail::SymTable());
  return Sym(table->find_or_add(text));
}

void Sym::count_binder(const Id& x, int by) {
  // The placeholder binds nothing and captures nothing.
  if (x.is_placeholder()) return;
  std::uint32_t& n = x.sym().p_->term_binders;
  if (n == 0) {
    run_state.born_blooms[run_state.binder_births % detail::kBirthsKept] = x.sym().bloom();
    ++run_state.binder_births;
  }
  n += static_cast<std::uint32_t>(by);
}

const Sym::Data* Sym::shared_text(std::string_view text, std::uint32_t serial) {
  return new Data(detail::SymTable::record(text, serial));
}

const Sym::Data* Sym::empty() {
  static const Data* e = shared_text("", 0);
  return e;
}

Sym Id::underscore() {
  static const Sym u = Sym(Sym::shared_text("_", 1));
  return u;
}

// ---------------------------------------------------------------------------------------------
// Node allocation: the run's pool, one free list per size, in steps of 8 bytes, carved from
// large blocks that go with the run. Under AddressSanitizer every node is a separate
// allocation, so that a use after free is still caught.
namespace {

using detail::FreeCell;
using detail::NodePool;
constexpr std::size_t kStep = NodePool::kStep;
constexpr std::size_t kMaxPooled = NodePool::kMaxPooled;
// Nodes smaller than this share its list: the parse tree's small nodes, freed before the
// check, then serve as the checker's term and type nodes instead of lying idle in lists of
// their own.
constexpr std::size_t kMinCell = 40;
// The kind and the flags of a term or type share the word of the count, so the common nodes
// take five words: millions of them are alive at once in a long check.
static_assert(sizeof(PiNode) <= kMinCell && sizeof(FamNode) <= kMinCell &&
              sizeof(HsNode) <= kMinCell && sizeof(LamNode) <= kMinCell &&
              sizeof(SpineNode) <= kMinCell);

std::size_t size_class(std::size_t size) { return (std::max(size, kMinCell) + kStep - 1) / kStep; }

// A node that every run shares: made outside the pools and never freed (its handle is kept for
// the process, so its count never drops to zero).
template <class T, class... Args>
T* shared_node(Args&&... args) {
  return ::new (::operator new(sizeof(T))) T(std::forward<Args>(args)...);
}

// Out of line, so that the common path keeps a small frame. The rest of the old block is left
// unused: less than one node.
[[gnu::noinline]] void new_block(NodePool& pool) {
  const detail::Blocks::Block b = pool.blocks.take();
  pool.next = static_cast<char*>(b.start);
  pool.end = pool.next + b.bytes;
}

}  // namespace

void* Node::operator new(std::size_t size) {
  if constexpr (!kPoolNodes) ++run_state.live_nodes;
  if (!kPoolNodes || size > kMaxPooled) return ::operator new(size);
  const std::size_t c = size_class(size);
  NodePool& pool = run_state.pool;
  if (FreeCell* f = pool.free[c]) {
    pool.free[c] = f->next;
    return f;
  }
  const std::size_t bytes = c * kStep;
  if (static_cast<std::size_t>(pool.end - pool.next) < bytes) [[unlikely]]
    new_block(pool);
  void* p = pool.next;
  pool.next += bytes;
  return p;
}

void Node::operator delete(void* p, std::size_t size) noexcept {
  if (!p) return;
  if constexpr (!kPoolNodes) --run_state.live_nodes;
  if (!kPoolNodes || size > kMaxPooled) {
    ::operator delete(p);
    return;
  }
  const std::size_t c = size_class(size);
  auto* f = static_cast<FreeCell*>(p);
  NodePool& pool = run_state.pool;
  f->next = pool.free[c];
  pool.free[c] = f;
}

// ---------------------------------------------------------------------------------------------
namespace {

// By NodeKind, in its order.
constexpr void (*kDestroy[])(Node*) = {
    &destroy_as<SpineNode>,
    &destroy_as<LamNode>,
    &destroy_as<HsNode>,
    &destroy_as<TpNode>,
    &destroy_as<PiNode>,
    &destroy_as<FamNode>,
    &destroy_as<WeakNode>,
    &destroy_as<LazyPiNode>,
    &destroy_as<PiRunNode>,
    &detail::destroy_name_gens,
    &detail::destroy_name_texts,
    &detail::destroy_assump,
    &detail::destroy_solved,
    &detail::destroy_entry_box,
    &detail::destroy_ctx_cell,
    &detail::destroy_parse_id,
    &detail::destroy_parse_fields1,
    &detail::destroy_parse_fields2,
    &detail::destroy_parse_fields3,
};
static_assert(std::size(kDestroy) == static_cast<std::size_t>(NodeKind::ParseFields3) + 1);

// The terms and types, most of what is freed, inline; the rest through the table.
void destroy_node(Node* n) {
  switch (n->node_kind) {
    case NodeKind::Pi:
      delete static_cast<PiNode*>(n);
      return;
    case NodeKind::Family:
      delete static_cast<FamNode*>(n);
      return;
    case NodeKind::HeadSpine:
      delete static_cast<HsNode*>(n);
      return;
    case NodeKind::Spine:
      delete static_cast<SpineNode*>(n);
      return;
    default:
      kDestroy[static_cast<std::size_t>(n->node_kind)](n);
  }
}

}  // namespace

// Deferred release: a node whose count drops to zero while another is being freed is queued,
// so freeing a chain of any length uses constant stack.
namespace detail {
// The nodes waiting to be freed: a few in place, the rest in a vector. Most releases free one
// node or a short chain, which then costs no allocation.
class WorkList {
 public:
  // Called from destructors: it may not throw. When memory has run out (a failure on its way
  // out frees what it leaves behind), the nodes wait in a reserve set aside for this; only when
  // that is full too is a node freed at once, which nests.
  void push(Node* n) noexcept {
    if (inline_used_ < kInline) {
      inline_[inline_used_++] = n;
    } else if (more_.size() < more_.capacity() || grow()) {
      more_.push_back(n);
    } else if (reserve_used_ < kReserve) {
      reserve_[reserve_used_++] = n;
    } else {
      destroy_node(n);
    }
  }
  Node* pop() {
    if (reserve_used_) return reserve_[--reserve_used_];
    if (!more_.empty()) {
      Node* n = more_.back();
      more_.pop_back();
      return n;
    }
    return inline_used_ ? inline_[--inline_used_] : nullptr;
  }

 private:
  bool grow() noexcept {
    try {
      more_.reserve(std::max<std::size_t>(64, 2 * more_.capacity()));
      return true;
    } catch (const std::bad_alloc&) {
      return false;
    }
  }

  static constexpr std::size_t kInline = 32;
  Node* inline_[kInline];
  std::size_t inline_used_ = 0;
  std::vector<Node*> more_;
  // One list is in use at a time (the outermost release's), so one reserve serves them all.
  static constexpr std::size_t kReserve = std::size_t{1} << 16;
  static inline Node* reserve_[kReserve];
  std::size_t reserve_used_ = 0;
};
}  // namespace detail

void release_node(Node* n) {
  detail::WorkList*& pending = run_state.pending;
  if (pending) {
    pending->push(n);
    return;
  }
  detail::WorkList work;
  pending = &work;
  for (Node* m = n; m; m = work.pop()) destroy_node(m);
  pending = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Spine.
Spine::Spine(std::vector<Tm> items) {
  if (items.empty()) return;
  len_ = static_cast<std::uint32_t>(items.size());
  std::uint64_t heads = 0;
  bool gens = false, bare = true;
  for (const Tm& m : items) {
    prefetch_ahead(&m, items.data() + items.size());
    heads |= m.heads();
    gens |= m.has_gens();
    bare &= m.node()->bare;
  }
  node_ = Rc<SpineNode>(new SpineNode(std::move(items), heads, gens, bare));
}

Spine Spine::drop_front(std::size_t i) const {
  if (i >= len_) return Spine();
  Spine r = *this;
  r.off_ += static_cast<std::uint32_t>(i);
  r.len_ -= static_cast<std::uint32_t>(i);
  return r;
}

Spine Spine::take(std::size_t n) const {
  if (n == 0) return Spine();
  Spine r = *this;
  if (n < len_) r.len_ = static_cast<std::uint32_t>(n);
  return r;
}

Spine Spine::append(const Tm& m) const {
  std::vector<Tm> v(begin(), end());
  v.push_back(m);
  return Spine(std::move(v));
}

bool Spine::begins_with_nodes(const Spine& o) const {
  if (o.len_ > len_) return false;
  if (node_.get() == o.node_.get() && off_ == o.off_) return true;
  for (std::uint32_t i = 0; i < o.len_; ++i)
    if (!(*this)[i].same_node(o[i])) return false;
  return true;
}

Spine Spine::extended(const Tm& m) const {
  assert(m.node()->bare && !m.has_gens() && "Spine::extended: not a bare head");
  SpineNode* n = node_.get();
  if (n && n->bare && !n->gens && off_ + len_ == n->items.size() &&
      n->items.size() < n->items.capacity()) {
    n->items.push_back(m);
    n->heads |= m.heads();
    return Spine(node_, off_, len_ + 1);
  }
  std::vector<Tm> v;
  v.reserve(std::max<std::size_t>(16, 2 * (len_ + 1)));
  v.assign(begin(), end());
  v.push_back(m);
  return Spine(std::move(v));
}

// ---------------------------------------------------------------------------------------------
// Tm.
Tm::Tm(TmNode* n) : node_(n) {}

Tm mk_lam(Id binder, Tm body) {
  const std::uint64_t h = body.heads();
  const bool g = body.has_gens();
  auto* n = new LamNode(binder, std::move(body), h);
  n->gens = g;
  return Tm(n);
}
namespace {

// Keeps the row of a Gen head up to date with one more application of it: a solution can be
// taken in lazily only while every application of its metavariable passes bare Names that are
// a prefix of one list (see resolve_metavar). Past a length the lists are not kept: they would
// cost the square of it where a metavariable is applied to every variable before it.
constexpr std::size_t kKeptArguments = 64;
[[gnu::noinline]] void note_gen_use(Sym s, const Spine& sp, std::uint8_t use) {
  const std::uint32_t n = GenNumbers::find(s);
  if (n == GenNumbers::kNone) return;
  GenRow& row = GenNumbers::row(n);
  if (!row.tracked) return;
  row.uses |= use;
  if (row.applications < GenRow::kManyApplications) ++row.applications;
  if (sp.size() > kKeptArguments) row.uses |= GenRow::kIrregular;
  if (row.uses & GenRow::kIrregular) return;
  std::vector<Id>& args = run_state.gen_args;
  const std::size_t common = std::min<std::size_t>(row.args_len, sp.size());
  for (std::size_t i = 0; i < sp.size(); ++i) {
    const Tm& a = sp[i];
    if (!a.is_head_spine() || !a.head().is_name() || !a.spine().empty() ||
        (i < common && args[row.args_at + i] != a.head())) {
      row.uses |= GenRow::kIrregular;
      return;
    }
  }
  if (sp.size() <= row.args_len) return;
  row.args_at = static_cast<std::uint32_t>(args.size());
  row.args_len = static_cast<std::uint8_t>(sp.size());
  for (const Tm& a : sp) args.push_back(a.head());
}

}  // namespace

Tm mk_head_spine(Id head, Spine spine) {
  if (head.is_gen()) note_gen_use(head.sym(), spine, GenRow::kTermHead);
  const std::uint64_t h = head.sym().bloom() | spine.heads();
  const bool g = head.is_gen() || spine.has_gens();
  auto* n = new HsNode(head, std::move(spine), h);
  n->gens = g;
  return Tm(n);
}

// ---------------------------------------------------------------------------------------------
// Tp. Type and cotype are shared by every run and never freed.
Tp::Tp(TpNode* n) : node_(n) {}

Tp mk_type() {
  static const Tp* t = new Tp(shared_node<TpNode>(TpKind::Type, Id(), 0, NodeKind::Sort));
  return *t;
}
Tp mk_cotype() {
  static const Tp* t = new Tp(shared_node<TpNode>(TpKind::CoType, Id(), 0, NodeKind::Sort));
  return *t;
}
Tp mk_pi(Id binder, Tp domain, Tp body) {
  const std::uint64_t h = domain.heads() | body.heads();
  const bool g = domain.has_gens() || body.has_gens();
  auto* n = new PiNode(binder, std::move(domain), std::move(body), h);
  n->gens = g;
  return Tp(n);
}
std::size_t PiRun::size() const { return node_ ? node_->binders.size() : 0; }

void PiRun::push(Id binder, Tp domain) {
  if (!node_) node_ = Rc<PiRunNode>(new PiRunNode());
  PiRunNode& r = *node_.get();
  const std::uint64_t h = (r.heads.empty() ? 0 : r.heads.back()) | domain.heads();
  if (domain.has_gens() && r.first_gens == SIZE_MAX) r.first_gens = r.domains.size();
  r.binders.push_back(std::move(binder));
  r.domains.push_back(std::move(domain));
  r.heads.push_back(h);
}

// The binders below the outermost that no chain counts yet, innermost first, as the chain's
// calls of mk_pi would count them; the outermost after them. So each text's count is zero
// exactly when it would be with the chain built, and turns nonzero in the same order.
LazyPiNode::LazyPiNode(Rc<PiRunNode> r, std::uint32_t n, Tp b, std::uint64_t h)
    : PiNode(r->binders[0], r->domains[0], h, NodeKind::LazyPi),
      run(std::move(r)),
      last(std::move(b)),
      len(n) {
  PiRunNode& rn = *run.get();
  if (rn.live.size() <= len) rn.live.resize(len + 1, 0);
  ++rn.live[len];
  for (std::uint32_t i = len; i-- > rn.counted;) Sym::count_binder(rn.binders[i], 1);
  rn.counted = std::max(rn.counted, len);
  Sym::count_binder(id, 1);
  unbuilt = true;
}

LazyPiNode::~LazyPiNode() {
  if (unbuilt) uncount();
}

void LazyPiNode::uncount() const {
  PiRunNode& rn = *run.get();
  if (--rn.live[len] != 0 || len < rn.counted) return;
  std::uint32_t m = len;
  while (m > 1 && rn.live[m] == 0) --m;
  for (std::uint32_t i = m; i < rn.counted; ++i) Sym::count_binder(rn.binders[i], -1);
  rn.counted = m;
}

// The Pi types below are made first, so that their binders never count zero in between.
void LazyPiNode::build() const {
  const PiRunNode& r = *run.get();
  Tp out = last;
  for (std::uint32_t i = len; i-- > 1;) out = mk_pi(r.binders[i], r.domains[i], std::move(out));
  body = std::move(out);
  unbuilt = false;
  uncount();
}

Tp mk_pi_run(const PiRun& run, std::size_t n, Tp b) {
  assert(n >= 1 && n <= run.size() && n <= UINT32_MAX && "mk_pi_run: a prefix of the run");
  const PiRunNode& r = *run.node_.get();
  const std::uint64_t h = r.heads[n - 1] | b.heads();
  const bool g = r.first_gens < n || b.has_gens();
  auto* node = new LazyPiNode(run.node_, static_cast<std::uint32_t>(n), std::move(b), h);
  node->gens = g;
  return Tp(node);
}

bool pi_run_unbuilt(const Tp& t, const PiRun& run, std::size_t n) {
  const TpNode* p = t.node();
  if (!p || !p->unbuilt) return false;
  const auto* l = static_cast<const LazyPiNode*>(p);
  return l->run.get() == run.node_.get() && l->len == n;
}

bool pi_run_unbuilt_over(const Tp& t, const std::vector<Id>& xs, const std::vector<Tp>& doms) {
  const TpNode* p = t.node();
  if (!p || !p->unbuilt) return false;
  const auto* l = static_cast<const LazyPiNode*>(p);
  if (l->len != xs.size() || doms.size() != xs.size()) return false;
  const PiRunNode& r = *l->run.get();
  for (std::size_t i = 0; i < xs.size(); ++i)
    if (r.binders[i] != xs[i] || !r.domains[i].same_node(doms[i])) return false;
  return true;
}

const Tp* pi_run_innermost(const Tp& t) {
  const TpNode* p = t.node();
  if (!p || p->node_kind != NodeKind::LazyPi) return nullptr;
  return &static_cast<const LazyPiNode*>(p)->last;
}

Tp mk_family_app(Id head, Spine spine) {
  if (head.is_gen()) note_gen_use(head.sym(), spine, GenRow::kFamilyHead);
  const std::uint64_t h = head.sym().bloom() | spine.heads();
  const bool g = head.is_gen() || spine.has_gens();
  auto* n = new FamNode(head, std::move(spine), h);
  n->gens = g;
  return Tp(n);
}

// ---------------------------------------------------------------------------------------------
// WeakTp.
WeakTp::WeakTp(WeakNode* n) : node_(n) {}

WeakTp mk_wbase() {
  static const WeakTp* w =
      new WeakTp(shared_node<WeakNode>(WeakKind::Base, Sym(), WeakTp(), WeakTp()));
  return *w;
}
WeakTp mk_wbase_arrow() {
  static const WeakTp* w =
      new WeakTp(shared_node<WeakNode>(WeakKind::Arrow, Sym(), mk_wbase(), mk_wbase()));
  return *w;
}
WeakTp mk_wmeta(Sym name) { return WeakTp(new WeakNode(WeakKind::Meta, name, WeakTp(), WeakTp())); }
WeakTp mk_warrow(WeakTp dom, WeakTp cod) {
  return WeakTp(new WeakNode(WeakKind::Arrow, Sym(), std::move(dom), std::move(cod)));
}

// ---------------------------------------------------------------------------------------------
// Equality.
bool operator==(const Spine& a, const Spine& b) {
  if (a.size() != b.size()) return false;
  if (a.same_node(b)) return true;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!(a[i] == b[i])) return false;
  return true;
}

bool operator==(const Tm& a0, const Tm& b0) {
  stack_guard();
  // Lambda chains are walked in a loop; only spines recurse.
  const Tm* a = &a0;
  const Tm* b = &b0;
  while (true) {
    if (a->same_node(*b)) return true;
    if (a->kind() != b->kind()) return false;
    if (a->is_lam()) {
      if (a->binder() != b->binder()) return false;
      a = &a->body();
      b = &b->body();
      continue;
    }
    return a->head() == b->head() && a->spine() == b->spine();
  }
}

bool operator==(const Tp& a0, const Tp& b0) {
  stack_guard();
  const Tp* a = &a0;
  const Tp* b = &b0;
  while (true) {
    if (a->same_node(*b)) return true;
    if (a->kind() != b->kind()) return false;
    switch (a->kind()) {
      case TpKind::Type:
      case TpKind::CoType:
        return true;
      case TpKind::FamilyApp:
        return a->head() == b->head() && a->spine() == b->spine();
      case TpKind::Pi:
        if (a->binder() != b->binder() || !(a->domain() == b->domain())) return false;
        a = &a->pi_body();
        b = &b->pi_body();
        continue;
    }
  }
}

bool operator==(const WeakTp& a0, const WeakTp& b0) {
  stack_guard();
  const WeakTp* a = &a0;
  const WeakTp* b = &b0;
  while (true) {
    if (a->same_node(*b)) return true;
    if (a->kind() != b->kind()) return false;
    switch (a->kind()) {
      case WeakKind::Base:
        return true;
      case WeakKind::Meta:
        return a->meta() == b->meta();
      case WeakKind::Arrow:
        if (!(a->dom() == b->dom())) return false;
        a = &a->cod();
        b = &b->cod();
        continue;
    }
  }
}

bool operator==(const Dec& a, const Dec& b) {
  return a.kind == b.kind && a.name == b.name && a.n_implicit == b.n_implicit && a.type == b.type &&
         a.body == b.body;
}

// ---------------------------------------------------------------------------------------------
// Classifiers.
bool is_kind(const Tp& t0) {
  const Tp* t = &t0;
  while (t->is_pi()) t = &t->pi_body();
  return t->is_type() || t->is_cotype();
}

WeakTp to_weak(const Tp& t) {
  stack_guard();
  switch (t.kind()) {
    case TpKind::Type:
    case TpKind::CoType:
      return mk_wbase();
    case TpKind::FamilyApp:
      if (t.head().is_placeholder()) fail("ast46: cannot get weak type containing a placeholder");
      if (t.head().is_gen()) return mk_wmeta(t.head().sym());
      return mk_wbase();
    case TpKind::Pi: {
      // Domains left to right, then the arrows built from the innermost out: a long Pi chain
      // costs no stack.
      std::vector<WeakTp> doms;
      const Tp* p = &t;
      while (p->is_pi()) {
        doms.push_back(to_weak(p->domain()));
        p = &p->pi_body();
      }
      WeakTp w = to_weak(*p);
      for (auto it = doms.rbegin(); it != doms.rend(); ++it) w = mk_warrow(*it, w);
      return w;
    }
  }
  return mk_wbase();
}

// ---------------------------------------------------------------------------------------------
// Printers.
static const char kDot[] = " \xE2\x8B\x85 ";

std::string ds_id(const Id& x) { return x.is_placeholder() ? std::string("_") : x.text(); }

static void ds_id_to(std::string& out, const Id& x) {
  if (x.is_placeholder())
    out += '_';
  else
    out += x.text();
}

void ds_tm_to(std::string& out, const Tm& m0) {
  stack_guard();
  const Tm* m = &m0;
  while (m->is_lam()) {
    out += " [ ";
    ds_id_to(out, m->binder());
    out += " ] ";
    m = &m->body();
  }
  ds_hs_to(out, m->head(), m->spine());
}

void ds_hs_to(std::string& out, const Id& head, const Spine& sp) {
  ds_id_to(out, head);
  if (sp.empty()) return;
  out += kDot;
  ds_spine_to(out, sp);
}

void ds_id_app_to(std::string& out, const Id& head, std::span<const Id> args) {
  ds_id_to(out, head);
  if (args.empty()) return;
  out += kDot;
  out += '(';
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i) out += ", ";
    ds_id_to(out, args[i]);
  }
  out += ')';
}

void ds_spine_to(std::string& out, const Spine& sp) {
  out += '(';
  bool first = true;
  for (const Tm& m : sp) {
    if (!first) out += ", ";
    first = false;
    ds_tm_to(out, m);
  }
  out += ')';
}

void ds_tp_to(std::string& out, const Tp& t0) {
  stack_guard();
  const Tp* t = &t0;
  while (t->is_pi()) {
    out += " { ";
    ds_id_to(out, t->binder());
    out += " : ";
    ds_tp_to(out, t->domain());
    out += " } ";
    t = &t->pi_body();
  }
  switch (t->kind()) {
    case TpKind::Type:
      out += "type";
      break;
    case TpKind::CoType:
      out += "cotype";
      break;
    case TpKind::FamilyApp:
      ds_hs_to(out, t->head(), t->spine());
      break;
    case TpKind::Pi:
      break;
  }
}

void ds_weaktp_to(std::string& out, const WeakTp& w0) {
  stack_guard();
  const WeakTp* w = &w0;
  while (w->is_arrow()) {
    ds_weaktp_to(out, w->dom());
    out += " -> ";
    w = &w->cod();
  }
  if (w->is_base()) {
    out += '*';
  } else {
    out += "[?";
    out += w->meta().str();
    out += ']';
  }
}

void ds_dec_to(std::string& out, const Dec& d) {
  ds_id_to(out, d.name);
  if (d.n_implicit) {
    out += " (";
    out += std::to_string(*d.n_implicit);
    out += ") : ";
  } else {
    out += " : ";
  }
  ds_tp_to(out, d.type);
  if (d.is_def()) {
    out += " = ";
    ds_tm_to(out, *d.body);
  }
}

template <class T, void (*F)(std::string&, const T&)>
static std::string render(const T& v) {
  std::string out;
  F(out, v);
  return out;
}

std::string ds_tm(const Tm& m) { return render<Tm, ds_tm_to>(m); }
std::string ds_spine(const Spine& sp) { return render<Spine, ds_spine_to>(sp); }
std::string ds_tp(const Tp& t) { return render<Tp, ds_tp_to>(t); }
std::string ds_weaktp(const WeakTp& w) { return render<WeakTp, ds_weaktp_to>(w); }
std::string ds_dec(const Dec& d) { return render<Dec, ds_dec_to>(d); }
std::string ds_hs(const Id& head, const Spine& sp) {
  std::string out;
  ds_hs_to(out, head, sp);
  return out;
}

std::string ds_decl(std::span<const Dec> decs) {
  std::string out;
  for (std::size_t i = 0; i < decs.size(); ++i) {
    if (i) out += ".\n";
    ds_dec_to(out, decs[i]);
  }
  return out;
}

}  // namespace sigcheck
