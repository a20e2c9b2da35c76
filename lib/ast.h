#pragma once
// The internal syntax: identifiers, canonical terms, spines, types and kinds, weak types,
// declarations and signatures, with structural equality, the two classifiers and the printers
// that give the output notation.
//
// Every value is immutable and shared. Handles (Tm, Spine, Tp, WeakTp) are one or two words,
// copied by a non-atomic reference count; nodes are built only by the mk_* constructors.
// Freeing a long chain does not recurse.

#include <cassert>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sigcheck {

namespace detail {
class SymTable;
}

// ---------------------------------------------------------------------------------------------
class Id;

// Interned texts. Two Syms are equal exactly when their bytes are; comparing and hashing look at
// the pointer only. Any byte may occur in a text. A text also carries counters that the term
// nodes and the substitution keep; like the reference counts, the table and the counters assume
// one thread at a time. The table belongs to the run (run.h): a text lives as long as its run,
// but for "" and "_", which every run shares.
class Sym {
 public:
  Sym() : p_(empty()) {}
  static Sym intern(std::string_view text);
  const std::string& str() const { return p_->text; }
  bool operator==(const Sym& o) const { return p_ == o.p_; }
  bool operator!=(const Sym& o) const { return p_ != o.p_; }
  // An order fixed for the life of the texts (not the order of the bytes), for sorted sets.
  bool operator<(const Sym& o) const { return std::less<const Data*>()(p_, o.p_); }
  std::size_t hash() const { return std::hash<const void*>()(p_); }
  // Two bits of a 64-bit mask, chosen by the text: a mask made by or-ing the bits of some texts
  // that lacks one of them holds no symbol with this text. Fixed for the life of the text.
  std::uint64_t bloom() const { return p_->bloom; }
  // The texts numbered densely from 0, in the order they were first interned: a module that
  // keeps facts of its own about texts indexes a table by it.
  std::uint32_t serial() const { return p_->serial; }
  // A count for one walk at a time, which leaves it at 0: how many binders of this text
  // enclose the point that a walk of names has reached, or a mark on a text that a walk asks
  // about at every head it meets.
  std::uint32_t& scope() const { return p_->scope; }
  // How many solutions recorded for later (typing_context.cpp) have this text as a free name or
  // a Gen: while none has, no binder of this text can capture a variable of one of them.
  std::uint32_t& in_solutions() const { return p_->in_solutions; }
  // How many live lambdas and Pi types have this text as their binder, where the Pi types not
  // made yet of the chains over one run (mk_pi_run) count once for all of them: when none has,
  // no binder anywhere can capture a variable of this text. Only whether it is zero counts.
  std::uint32_t term_binders() const { return p_->term_binders; }
  // How often some text's term_binders rose from 0: while this stays put, no text that no live
  // binder had has gained one. Defined in run.h, with the run's state.
  static inline std::uint64_t births();

 private:
  friend class Id;
  friend struct LamNode;
  friend struct PiNode;
  friend struct LazyPiNode;
  struct Data {
    std::string text;
    std::uint64_t bloom;
    std::uint32_t serial;
    mutable std::uint32_t term_binders = 0;
    mutable std::uint32_t scope = 0;
    mutable std::uint32_t in_solutions = 0;
  };
  static void count_binder(const Id& x, int by);
  // The records of "" and "_", made once for the process.
  static const Data* shared_text(std::string_view text, std::uint32_t serial);
  friend class detail::SymTable;
  explicit Sym(const Data* p) : p_(p) {}
  static const Data* empty();
  const Data* p_;
};

struct SymHash {
  std::size_t operator()(const Sym& s) const { return s.hash(); }
};

// ---------------------------------------------------------------------------------------------
// Identifiers. Equality is structural: kind and text. The placeholder's text is "_". One word:
// the text's pointer with the kind in its low bits.
enum class IdKind : std::uint8_t { Placeholder, Name, Gen };

class Id {
 public:
  Id() : Id(IdKind::Placeholder, underscore()) {}
  static Id placeholder() { return Id(); }
  static Id name(Sym s) { return Id(IdKind::Name, s); }
  static Id name(std::string_view s) { return Id(IdKind::Name, Sym::intern(s)); }
  static Id gen(Sym s) { return Id(IdKind::Gen, s); }
  static Id gen(std::string_view s) { return Id(IdKind::Gen, Sym::intern(s)); }

  IdKind kind() const { return static_cast<IdKind>(bits_ & kKindMask); }
  bool is_placeholder() const { return kind() == IdKind::Placeholder; }
  bool is_name() const { return kind() == IdKind::Name; }
  bool is_gen() const { return kind() == IdKind::Gen; }
  Sym sym() const { return Sym(reinterpret_cast<const Sym::Data*>(bits_ & ~kKindMask)); }
  const std::string& text() const { return sym().str(); }

  bool operator==(const Id& o) const { return bits_ == o.bits_; }
  bool operator!=(const Id& o) const { return bits_ != o.bits_; }

 private:
  friend class detail::SymTable;
  static constexpr std::uintptr_t kKindMask = 3;
  Id(IdKind k, Sym s)
      : bits_(reinterpret_cast<std::uintptr_t>(s.p_) | static_cast<std::uintptr_t>(k)) {}
  static Sym underscore();
  std::uintptr_t bits_;
};

// An order of identifiers, by text and then kind, for sorted lists of them.
inline bool id_less(const Id& a, const Id& b) {
  return a.sym() < b.sym() || (a.sym() == b.sym() && a.kind() < b.kind());
}

// Hashes an identifier by its text and kind, as its equality compares them.
struct IdHash {
  std::size_t operator()(const Id& x) const {
    return x.sym().hash() * 3 + static_cast<std::size_t>(x.kind());
  }
};

// ---------------------------------------------------------------------------------------------
// Intrusive reference counting, single-threaded. Node types derive from Node and pass their
// kind, by which release_node destroys each as what it is (a byte, where a pointer to its
// destructor took a word in every node); release() defers nested frees to a work list so
// destruction never recurses. Nodes are allocated from the run's free lists of a few sizes: a
// check makes and drops millions of small nodes. A derived node's first small fields fill the
// padding after the kind.
enum class NodeKind : std::uint8_t {
  Spine,
  Lam,
  HeadSpine,
  Sort,
  Pi,
  Family,
  Weak,
  LazyPi,
  PiRun,  // here
  NameGens,
  NameTexts,  // hereditary_substitution
  Assump,
  Solved,
  EntryBox,
  CtxCell,  // typing_context
  ParseId,
  ParseFields1,
  ParseFields2,
  ParseFields3,  // parseast
};
struct Node {
  explicit Node(NodeKind k) : node_kind(k) {}
  mutable std::uint32_t rc = 0;
  const NodeKind node_kind;

  static void* operator new(std::size_t size);
  static void operator delete(void* p, std::size_t size) noexcept;
};

void release_node(Node* n);

template <class T>
class Rc {
 public:
  Rc() = default;
  explicit Rc(T* p) : p_(p) {
    if (p_) ++p_->rc;
  }
  Rc(const Rc& o) : p_(o.p_) {
    if (p_) ++p_->rc;
  }
  Rc(Rc&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
  Rc& operator=(const Rc& o) {
    Rc tmp(o);
    std::swap(p_, tmp.p_);
    return *this;
  }
  Rc& operator=(Rc&& o) noexcept {
    std::swap(p_, o.p_);
    return *this;
  }
  ~Rc() {
    if (p_ && --p_->rc == 0) release_node(p_);
  }
  T* get() const { return p_; }
  T* operator->() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }

 private:
  T* p_ = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Terms (canonical form), spines, types and weak types.
class Tm;
class Spine;
class Tp;
class WeakTp;
class PiRun;

enum class TmKind : std::uint8_t { Lam, HeadSpine };
enum class TpKind : std::uint8_t { Type, CoType, Pi, FamilyApp };
enum class WeakKind : std::uint8_t { Base, Meta, Arrow };

struct TmNode;
struct SpineNode;
struct TpNode;
struct WeakNode;

// A spine: the ordered arguments of a head, first argument first. A view into a shared,
// immutable array, so dropping a prefix or a suffix costs nothing.
class Spine {
 public:
  Spine() = default;
  explicit Spine(std::vector<Tm> items);
  std::size_t size() const { return len_; }
  bool empty() const { return len_ == 0; }
  const Tm& operator[](std::size_t i) const;
  const Tm& back() const { return (*this)[len_ - 1]; }
  const Tm* begin() const;
  const Tm* end() const;
  // The arguments from index i on, and the first n arguments.
  Spine drop_front(std::size_t i) const;
  Spine take(std::size_t n) const;
  // A new spine with m added after the last argument (copies the items).
  Spine append(const Tm& m) const;
  // The same, for a bare head m without metavariables (a variable's term) added to a spine
  // that grows one argument at a time: in this view's array when the array ends where the view
  // does and has room, else in a copy with room for as many again. The array's items never
  // move, and its flags stay true of every view on it; heads() only gains bits.
  Spine extended(const Tm& m) const;
  bool same_node(const Spine& o) const;
  // Whether o's arguments are the very first nodes of this spine: at once for a view that
  // extends o's in the same array.
  bool begins_with_nodes(const Spine& o) const;
  // As Tm::heads, for the whole array that the view lies in.
  std::uint64_t heads() const;
  // As Tm::has_gens, for the whole array that the view lies in.
  bool has_gens() const;
  // Whether every argument of the whole array is a bare head (no spine of its own): the
  // spine of a metavariable applied to the variables in scope, which walks then need not
  // read argument by argument.
  bool all_bare() const;

 private:
  Spine(Rc<SpineNode> node, std::uint32_t off, std::uint32_t len)
      : node_(std::move(node)), off_(off), len_(len) {}
  Rc<SpineNode> node_;
  std::uint32_t off_ = 0, len_ = 0;
};

class Tm {
 public:
  Tm() = default;  // an empty handle, only to be assigned to
  TmKind kind() const;
  bool is_lam() const { return kind() == TmKind::Lam; }
  bool is_head_spine() const { return kind() == TmKind::HeadSpine; }
  // Lam: binder and body. HeadSpine: head and spine.
  const Id& binder() const;
  const Tm& body() const;
  const Id& head() const;
  const Spine& spine() const;
  bool same_node(const Tm& o) const { return node_.get() == o.node_.get(); }
  const TmNode* node() const { return node_.get(); }
  // Whether more than one handle holds the node: only such a node can be met twice in a walk.
  bool shared() const;
  // The or of the bloom bits (Sym::bloom) of every head in the term, bound or free: an
  // identifier whose bits are not all in it is no head anywhere in the term, so occurrence
  // tests can answer at once. Binders add nothing.
  std::uint64_t heads() const;
  // Whether some head in the term is a Gen (a metavariable): exact, so a term without one holds
  // no metavariable however full its head mask is.
  bool has_gens() const;

 private:
  friend Tm mk_lam(Id, Tm);
  friend Tm mk_head_spine(Id, Spine);
  explicit Tm(TmNode* n);
  Rc<TmNode> node_;
};

Tm mk_lam(Id binder, Tm body);
Tm mk_head_spine(Id head, Spine spine = Spine());
// A head with no arguments: a variable or a constant.
inline Tm mk_var(Id head) { return mk_head_spine(std::move(head), Spine()); }

class Tp {
 public:
  Tp() = default;  // an empty handle, only to be assigned to
  TpKind kind() const;
  bool is_type() const { return kind() == TpKind::Type; }
  bool is_cotype() const { return kind() == TpKind::CoType; }
  bool is_pi() const { return kind() == TpKind::Pi; }
  bool is_family_app() const { return kind() == TpKind::FamilyApp; }
  // Pi: binder, domain, body (named pi_body to keep it apart from a lambda's body).
  const Id& binder() const;
  const Tp& domain() const;
  const Tp& pi_body() const;
  // FamilyApp: head and spine.
  const Id& head() const;
  const Spine& spine() const;
  bool same_node(const Tp& o) const { return node_.get() == o.node_.get(); }
  const TpNode* node() const { return node_.get(); }
  bool shared() const;
  // As Tm::heads: family heads and the heads of the terms inside; binders add nothing.
  std::uint64_t heads() const;
  // As Tm::has_gens, family heads included.
  bool has_gens() const;

 private:
  friend Tp mk_type();
  friend Tp mk_cotype();
  friend Tp mk_pi(Id, Tp, Tp);
  friend Tp mk_pi_run(const PiRun&, std::size_t, Tp);
  friend Tp mk_family_app(Id, Spine);
  explicit Tp(TpNode* n);
  Rc<TpNode> node_;
};

Tp mk_type();
Tp mk_cotype();
Tp mk_pi(Id binder, Tp domain, Tp body);
// A non-dependent arrow: a Pi whose binder is the placeholder.
inline Tp mk_arrow(Tp domain, Tp body) {
  return mk_pi(Id::placeholder(), std::move(domain), std::move(body));
}
Tp mk_family_app(Id head, Spine spine = Spine());

// A run of binders with their domains, outermost first, for the Pi chains over its prefixes
// (mk_pi_run), which share it. It grows at its end and never changes otherwise: a prefix that
// a chain stands for stays what it was.
struct PiRunNode;
class PiRun {
 public:
  std::size_t size() const;
  void push(Id binder, Tp domain);

 private:
  friend Tp mk_pi_run(const PiRun&, std::size_t, Tp);
  friend bool pi_run_unbuilt(const Tp&, const PiRun&, std::size_t);
  Rc<PiRunNode> node_;
};

// Pi (x1, T1, ... Pi (xn, Tn, b)) over the first n binders of the run (1 <= n <= its size):
// the type that n calls of mk_pi make, innermost first, with the same flags and the same
// binders counted in the same order. Only its outermost Pi type is made now; the ones below
// are made when its body is first read. Many long chains over one run, most of them never
// looked into (a metavariable's solution over the variables in scope), then cost a node each.
Tp mk_pi_run(const PiRun& run, std::size_t n, Tp b);
// Whether t is such a chain over run's first n binders whose body is still unmade.
bool pi_run_unbuilt(const Tp& t, const PiRun& run, std::size_t n);
// Whether t is such a chain, body unmade, over binders that are xs (equal texts) with domains
// that are doms (the very nodes), in order.
bool pi_run_unbuilt_over(const Tp& t, const std::vector<Id>& xs, const std::vector<Tp>& doms);
// The innermost body of a chain that mk_pi_run made, built or not; null for any other type.
// The handle lives as long as the chain.
const Tp* pi_run_innermost(const Tp& t);

class WeakTp {
 public:
  WeakTp() = default;  // an empty handle, only to be assigned to
  WeakKind kind() const;
  bool is_base() const { return kind() == WeakKind::Base; }
  bool is_meta() const { return kind() == WeakKind::Meta; }
  bool is_arrow() const { return kind() == WeakKind::Arrow; }
  Sym meta() const;  // WMeta: the metavariable's name
  const WeakTp& dom() const;
  const WeakTp& cod() const;
  bool same_node(const WeakTp& o) const { return node_.get() == o.node_.get(); }
  const WeakNode* node() const { return node_.get(); }

 private:
  friend WeakTp mk_wbase();
  friend WeakTp mk_wbase_arrow();
  friend WeakTp mk_wmeta(Sym);
  friend WeakTp mk_warrow(WeakTp, WeakTp);
  explicit WeakTp(WeakNode* n);
  Rc<WeakNode> node_;
};

WeakTp mk_wbase();
// * -> *, shared like the base.
WeakTp mk_wbase_arrow();
WeakTp mk_wmeta(Sym name);
WeakTp mk_warrow(WeakTp dom, WeakTp cod);

// ---------------------------------------------------------------------------------------------
// Declarations and signatures. A Dec is a small value; copying it copies handles.
enum class DecKind : std::uint8_t { Decl, Def };

struct Dec {
  DecKind kind;
  Id name;
  Tp type;
  std::optional<Tm> body;  // present exactly for a Def
  std::optional<int> n_implicit;

  static Dec decl(Id name, Tp type, std::optional<int> n = std::nullopt) {
    return Dec{DecKind::Decl, std::move(name), std::move(type), std::nullopt, n};
  }
  static Dec def(Id name, Tp type, Tm body, std::optional<int> n = std::nullopt) {
    return Dec{DecKind::Def, std::move(name), std::move(type), std::move(body), n};
  }
  // The callers read *body after it, so it checks (in Debug builds) that the two agree.
  bool is_def() const {
    assert(body.has_value() == (kind == DecKind::Def) && "Dec: a body exactly for a Def");
    return kind == DecKind::Def;
  }
};

using Signature = std::vector<Dec>;

// ---------------------------------------------------------------------------------------------
// Structural equality, deep, with a pointer fast path.
bool operator==(const Tm& a, const Tm& b);
bool operator==(const Spine& a, const Spine& b);
bool operator==(const Tp& a, const Tp& b);
bool operator==(const WeakTp& a, const WeakTp& b);
bool operator==(const Dec& a, const Dec& b);
inline bool operator!=(const Tm& a, const Tm& b) { return !(a == b); }
inline bool operator!=(const Spine& a, const Spine& b) { return !(a == b); }
inline bool operator!=(const Tp& a, const Tp& b) { return !(a == b); }
inline bool operator!=(const WeakTp& a, const WeakTp& b) { return !(a == b); }
inline bool operator!=(const Dec& a, const Dec& b) { return !(a == b); }

// Whether the chain of Pi bodies ends in type or cotype (domains are not looked at).
bool is_kind(const Tp& t);

// The weak type of a type or kind. Fails "ast46: cannot get weak type containing a placeholder"
// on a FamilyApp with a placeholder head.
WeakTp to_weak(const Tp& t);

// ---------------------------------------------------------------------------------------------
// Printers: the output notation. The *_to forms append to `out`, for large values.
std::string ds_id(const Id& x);
std::string ds_tm(const Tm& m);
std::string ds_hs(const Id& head, const Spine& sp);
std::string ds_spine(const Spine& sp);
std::string ds_tp(const Tp& t);
std::string ds_weaktp(const WeakTp& w);
std::string ds_dec(const Dec& d);
// The declarations joined by ".\n", nothing after the last.
std::string ds_decl(std::span<const Dec> decs);

void ds_tm_to(std::string& out, const Tm& m);
void ds_hs_to(std::string& out, const Id& head, const Spine& sp);
// A head applied to plain variables, printed as a term with that head and spine would be.
void ds_id_app_to(std::string& out, const Id& head, std::span<const Id> args);
void ds_spine_to(std::string& out, const Spine& sp);
void ds_tp_to(std::string& out, const Tp& t);
void ds_weaktp_to(std::string& out, const WeakTp& w);
void ds_dec_to(std::string& out, const Dec& d);

// ---------------------------------------------------------------------------------------------
// Node layouts. Only ast.cpp builds or reads them; they are here so that handles can be
// copied and freed inline.
// Destroys a node as the type T that it is; the nodes of the other modules are destroyed by
// functions of theirs (below), where their types are complete.
template <class T>
void destroy_as(Node* n) {
  delete static_cast<T*>(n);
}
namespace detail {
void destroy_name_gens(Node* n);
void destroy_name_texts(Node* n);
void destroy_assump(Node* n);
void destroy_solved(Node* n);
void destroy_entry_box(Node* n);
void destroy_ctx_cell(Node* n);
void destroy_parse_id(Node* n);
void destroy_parse_fields1(Node* n);
void destroy_parse_fields2(Node* n);
void destroy_parse_fields3(Node* n);
}  // namespace detail

// `heads`: the or of the bloom bits of every head beneath the node (see Tm::heads); `gens`:
// whether one of them is a Gen (see Tm::has_gens). `gens` lies in the padding after the count
// or the kind, so it costs no room.
struct SpineNode : Node {
  SpineNode(std::vector<Tm> v, std::uint64_t h, bool g, bool b)
      : Node(NodeKind::Spine), gens(g), bare(b), heads(h), items(std::move(v)) {}
  bool gens;
  bool bare;
  std::uint64_t heads;
  std::vector<Tm> items;
};

struct TmNode : Node {
  TmNode(TmKind k, Id i, std::uint64_t h, NodeKind n) : Node(n), kind(k), id(i), heads(h) {}
  TmKind kind;
  bool gens = false;
  // A head without arguments (a variable's term, most often), for Spine::all_bare. In the
  // padding, as `gens`.
  bool bare = false;
  Id id;  // binder or head
  std::uint64_t heads;
};
// Lambdas and Pi types count themselves in their binder's Sym::term_binders while they live.
struct LamNode : TmNode {
  LamNode(Id x, Tm b, std::uint64_t h)
      : TmNode(TmKind::Lam, x, h, NodeKind::Lam), body(std::move(b)) {
    Sym::count_binder(x, 1);
  }
  ~LamNode() { Sym::count_binder(id, -1); }
  LamNode(const LamNode&) = delete;
  LamNode& operator=(const LamNode&) = delete;
  Tm body;
};
struct HsNode : TmNode {
  HsNode(Id hd, Spine s, std::uint64_t h)
      : TmNode(TmKind::HeadSpine, hd, h, NodeKind::HeadSpine), spine(std::move(s)) {
    bare = spine.empty();
  }
  Spine spine;
};

struct TpNode;
// Drops what hereditary substitution keeps of a Pi type that goes (TpNode::fed_known).
void forget_fed_own(const TpNode* n);

struct TpNode : Node {
  TpNode(TpKind k, Id i, std::uint64_t h, NodeKind n) : Node(n), kind(k), id(i), heads(h) {}
  TpKind kind;
  bool gens = false;
  // Found once that the type uses its own leading binders bare (uses_own_binders_bare), a
  // fact of its structure alone; false only means not known. In the padding, as `gens`.
  mutable bool own_binders_bare : 1 = false;
  // Whether hereditary substitution keeps a long spine found to feed this Pi type its own
  // binders (forget_fed_own): the fact goes with the node.
  mutable bool fed_known : 1 = false;
  // A chain of mk_pi_run whose body is not made yet (LazyPiNode).
  mutable bool unbuilt : 1 = false;
  Id id;  // Pi binder or family head
  std::uint64_t heads;
};
struct PiNode : TpNode {
  PiNode(Id x, Tp a, Tp b, std::uint64_t h)
      : TpNode(TpKind::Pi, x, h, NodeKind::Pi), dom(std::move(a)), body(std::move(b)) {
    Sym::count_binder(x, 1);
  }
  ~PiNode() {
    Sym::count_binder(id, -1);
    if (fed_known) forget_fed_own(this);
  }
  PiNode(const PiNode&) = delete;
  PiNode& operator=(const PiNode&) = delete;
  Tp dom;
  mutable Tp body;  // made when first read while `unbuilt`

 protected:
  // For LazyPiNode, which counts the binders itself.
  PiNode(Id x, Tp a, std::uint64_t h, NodeKind k)
      : TpNode(TpKind::Pi, x, h, k), dom(std::move(a)) {}
};
struct PiRunNode : Node {
  PiRunNode() : Node(NodeKind::PiRun) {}
  std::vector<Id> binders;
  std::vector<Tp> domains;
  std::vector<std::uint64_t> heads;   // heads[i]: the or of the heads of domains 0 to i
  std::size_t first_gens = SIZE_MAX;  // the first domain with a Gen
  // The binders below the outermost of the chains not yet built, each counted once for all of
  // them (a text's count only tells whether it is zero): binders 1 to counted - 1, the
  // inner ones of the longest such chain. live[n]: how many such chains have n binders.
  std::uint32_t counted = 1;
  std::vector<std::uint32_t> live;
};
// The outermost Pi type of a chain over a prefix of a PiRun. While `unbuilt` it counts the
// binders of the Pi types below it as they would count themselves, and the first read of its
// body makes them (build).
struct LazyPiNode : PiNode {
  LazyPiNode(Rc<PiRunNode> r, std::uint32_t n, Tp b, std::uint64_t h);
  ~LazyPiNode();
  void build() const;
  // Stops counting for this chain, once built or gone.
  void uncount() const;
  Rc<PiRunNode> run;
  Tp last;  // the innermost body
  std::uint32_t len;
};
struct FamNode : TpNode {
  FamNode(Id hd, Spine s, std::uint64_t h)
      : TpNode(TpKind::FamilyApp, hd, h, NodeKind::Family), spine(std::move(s)) {}
  Spine spine;
};

struct WeakNode : Node {
  WeakNode(WeakKind k, Sym m, WeakTp a, WeakTp b)
      : Node(NodeKind::Weak), kind(k), meta(m), dom(std::move(a)), cod(std::move(b)) {}
  WeakKind kind;
  Sym meta;
  WeakTp dom, cod;
};

// ---------------------------------------------------------------------------------------------
// The accessors, inline: they run in every walk. An accessor that presumes a kind (or an index
// within the spine) asserts it: reading a node as another kind reads the wrong layout. The
// assertions are for Debug builds; NDEBUG compiles them out, so release code is unchanged.
inline const Tm& Spine::operator[](std::size_t i) const {
  assert(i < len_ && "Spine: index past the end");
  return node_->items[off_ + i];
}
inline const Tm* Spine::begin() const { return node_ ? node_->items.data() + off_ : nullptr; }
inline const Tm* Spine::end() const { return begin() + len_; }
inline std::uint64_t Spine::heads() const { return node_ ? node_->heads : 0; }
inline bool Spine::has_gens() const { return node_ && node_->gens; }
inline bool Spine::all_bare() const { return !node_ || node_->bare; }

// Asks for the node of the argument a few places after a, in a walk over a spine that reads
// every argument's node: the arguments of a long spine (a metavariable applied to the
// variables in scope) were made at different times and lie far apart.
inline void prefetch_ahead(const Tm* a, const Tm* end) {
  constexpr std::ptrdiff_t kAhead = 8;
  if (end - a > kAhead) __builtin_prefetch(a[kAhead].node());
}
inline bool Spine::same_node(const Spine& o) const {
  return node_.get() == o.node_.get() && off_ == o.off_ && len_ == o.len_;
}

inline TmKind Tm::kind() const {
  assert(node_ && "Tm: an empty handle");
  return node_->kind;
}
inline const Id& Tm::binder() const {
  assert(is_lam() && "Tm::binder of a head-spine term");
  return node_->id;
}
inline const Id& Tm::head() const {
  assert(is_head_spine() && "Tm::head of a lambda");
  return node_->id;
}
inline const Tm& Tm::body() const {
  assert(is_lam() && "Tm::body of a head-spine term");
  return static_cast<const LamNode*>(node_.get())->body;
}
inline const Spine& Tm::spine() const {
  assert(is_head_spine() && "Tm::spine of a lambda");
  return static_cast<const HsNode*>(node_.get())->spine;
}
inline std::uint64_t Tm::heads() const { return node_->heads; }
inline bool Tm::has_gens() const { return node_->gens; }
inline bool Tm::shared() const { return node_->rc > 1; }

inline TpKind Tp::kind() const {
  assert(node_ && "Tp: an empty handle");
  return node_->kind;
}
inline const Id& Tp::binder() const {
  assert(is_pi() && "Tp::binder of a type that is no Pi");
  return node_->id;
}
inline const Id& Tp::head() const {
  assert(is_family_app() && "Tp::head of a type that is no family application");
  return node_->id;
}
inline const Tp& Tp::domain() const {
  assert(is_pi() && "Tp::domain of a type that is no Pi");
  return static_cast<const PiNode*>(node_.get())->dom;
}
inline const Tp& Tp::pi_body() const {
  assert(is_pi() && "Tp::pi_body of a type that is no Pi");
  const auto* n = static_cast<const PiNode*>(node_.get());
  if (n->unbuilt) [[unlikely]]
    static_cast<const LazyPiNode*>(n)->build();
  return n->body;
}
inline const Spine& Tp::spine() const {
  assert(is_family_app() && "Tp::spine of a type that is no family application");
  return static_cast<const FamNode*>(node_.get())->spine;
}
inline std::uint64_t Tp::heads() const { return node_->heads; }
inline bool Tp::has_gens() const { return node_->gens; }
inline bool Tp::shared() const { return node_->rc > 1; }

inline WeakKind WeakTp::kind() const {
  assert(node_ && "WeakTp: an empty handle");
  return node_->kind;
}
inline Sym WeakTp::meta() const {
  assert(is_meta() && "WeakTp::meta of a weak type that is no metavariable");
  return node_->meta;
}
inline const WeakTp& WeakTp::dom() const {
  assert(is_arrow() && "WeakTp::dom of a weak type that is no arrow");
  return node_->dom;
}
inline const WeakTp& WeakTp::cod() const {
  assert(is_arrow() && "WeakTp::cod of a weak type that is no arrow");
  return node_->cod;
}

}  // namespace sigcheck
