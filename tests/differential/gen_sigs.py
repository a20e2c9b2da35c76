#!/usr/bin/env python3
"""gen_sigs.py OUTDIR [COUNT] [SEED] [--fresh-names] [--manifest]

Writes COUNT (default 3000) small random signatures OUTDIR/gen-NNNNN.sig for compare.sh. The
same COUNT and SEED always give the same files; file i depends only on SEED and i.

Each signature is a few modules of everyday code over one random vocabulary: numbers with
derivations of a relation, vectors indexed by their length, streams with guarded, mutually
guarded and unguarded circular definitions, a coinductive relation with circular proofs,
equalities between definitions that unification has to unfold, derivation-indexed rules whose
premises are derivations, higher-order abstract syntax with rules under binders, and a few
random simply-typed constants and definitions. Terms are written with implicit parameters
(capitalised unknown names), `{x : A} B`, `{x} B`, arrows, lambdas and `_` holes. A share of
the declarations is made wrong on purpose (a wrong index, a wrong or missing argument, an
unknown name, a name declared twice, an unguarded cycle, a definition over a type family, a
typed lambda) and a few files are broken in the lexer or the parser, so that failure messages
with their context lines are compared as well.

Some everyday forms fail in the checker whatever their values (two types headed by a family
with implicit parameters in its kind are not compared, a defined function applied to more than
names in a body fails the guardedness check, a hole compared with a defined function applied is
not a pattern); the modules make those forms rare instead of leaving them out.

Names of the form z_N and u_N are what the checker draws as fresh names; they are never used
here unless --fresh-names is given, which mixes such names into the binders and constants.
--manifest prints, for each file, how many faults were made in it on purpose.
"""
import os
import random
import re
import sys

ATOM = re.compile(r"[^\s()\[\]{}]+")
SIMPLE = re.compile(r"[^\s()\[\]{}]+( -> [^\s()\[\]{}]+)*")


def atom(t):
    return t if ATOM.fullmatch(t) else f"({t})"


def app(h, *args):
    return " ".join([h] + [atom(a) for a in args])


class Gen:
    def __init__(self, rng, fresh):
        self.r = rng
        self.fresh = fresh
        self.decls = []  # (name or None, text)
        self.used = set()
        self.bad = 0  # declarations made wrong on purpose so far
        self.p_bad = rng.choice([0.0, 0.0, 0.05, 0.1, 0.2])

    # ---- names -------------------------------------------------------------------------------

    def name(self, *cands):
        """A fresh constant name built from one of the candidates."""
        r = self.r
        if self.fresh and r.random() < 0.3:
            base = f"{r.choice('zu')}_{r.randint(0, 60)}"
        else:
            base = r.choice(cands)
        n = base
        k = 1
        while n in self.used:
            k += 1
            n = f"{base}{k}" if not base[-1].isdigit() else f"{base}'{k}"
        self.used.add(n)
        return n

    def var(self, *cands):
        r = self.r
        if self.fresh and r.random() < 0.5:
            v = f"{r.choice('zu')}_{r.randint(0, 60)}"
            if v not in self.used:
                return v
        # A binder named like its own type, {e : e}, is refused; other shadowing is kept.
        pool = [c for c in (cands or ("x", "y", "w", "v", "a", "b")) if c not in self.used]
        return r.choice(pool or ["x1", "y1"])

    def implicit(self, base):
        """A capitalised unknown name (an implicit parameter)."""
        return base if self.r.random() < 0.8 else base + self.r.choice(["'", "1", "2", "x"])

    def wrong(self):
        """Whether the next declaration that can be made wrong should be."""
        if self.r.random() < self.p_bad:
            self.bad += 1
            return True
        return False

    def emit(self, text, name=None):
        self.decls.append((name, text))

    # ---- pi types ----------------------------------------------------------------------------

    def pi(self, doms, cod, dependent=None):
        """A type over domains (var, type) written with arrows, {x : A} or {x}; a binder whose
        variable occurs later must be a named binder. The parser takes only a name or an arrow
        of names as the type in {x : A}, and no {x} right before another binder: others are
        left to the tests."""
        r = self.r
        out = cod
        for v, a in reversed(doms):
            plain = SIMPLE.fullmatch(a) is not None
            if v is None:
                if r.random() < 0.85 or not plain:
                    out = f"{a if '->' not in a else '(' + a + ')'} -> {out}"
                else:
                    out = f"{{{self.var('_', 'q')} : {a}}} {out}"
            elif plain and (not dependent or r.random() < 0.75 or out.startswith("{")):
                out = f"{{{v} : {a}}} {out}"
            elif out.startswith("{"):
                out = f"{{{v} : {a}}} {out}" if plain else f"{a} -> {out}"
            else:
                out = f"{{{v}}} {out}"
        return out

    # ---- numbers -----------------------------------------------------------------------------

    def numbers(self):
        self.nat = self.name("nat", "num", "peano", "nn")
        self.z = self.name("z", "zero", "o", "nz")
        self.s = self.name("s", "succ", "suc", "ns")
        self.emit(f"{self.nat} : type.")
        self.emit(f"{self.z} : {self.nat}.")
        self.emit(f"{self.s} : {self.nat} -> {self.nat}.")
        self.numdefs = {}  # name -> value
        self.fundefs = {}  # name -> added amount

    def num(self, k, use_defs=True, body=False):
        """A term for the number k, sometimes through a definition of a smaller number. In a
        definition's body a defined function applied to anything but a name fails the
        guardedness check (its spine is not plain), so there it is rare."""
        r = self.r
        if use_defs and self.numdefs and r.random() < 0.4:
            cands = [(n, v) for n, v in self.numdefs.items() if v <= k]
            if cands:
                n, v = r.choice(cands)
                return self.succs(k - v, n)
        if use_defs and self.fundefs and r.random() < (0.03 if body else 0.3):
            cands = [(n, v) for n, v in self.fundefs.items() if v <= k]
            if cands:
                n, v = r.choice(cands)
                return app(n, self.num(k - v, True, body))
        return self.succs(k, self.z)

    def succs(self, k, t):
        for _ in range(k):
            t = app(self.s, t)
        return t

    def number_defs(self):
        r = self.r
        for _ in range(r.randint(0, 3)):
            k = r.randint(0, 4)
            n = self.name("two", "three", "one", "k", "c", "m")
            self.emit(f"{n} : {self.nat} = {self.num(k, True, True)}.", n)
            self.numdefs[n] = k
        for _ in range(r.randint(0, 2)):
            k = r.randint(1, 3)
            f = self.name("add", "plus2", "dbl", "inc", "f")
            x = self.var()
            body = self.succs(k, x)
            if r.random() < 0.3:  # an eta-expanded use of another function
                g = r.choice(list(self.fundefs)) if self.fundefs else None
                if g:
                    body = self.succs(k, app(g, x))
                    k += self.fundefs[g]
            self.emit(f"{f} : {self.nat} -> {self.nat} = [{x}] {body}.", f)
            self.fundefs[f] = k

    # ---- modules -----------------------------------------------------------------------------

    def plus(self):
        """A relation with derivations checked against numbers written in several ways."""
        r = self.r
        nat, z, s = self.nat, self.z, self.s
        p = self.name("plus", "add", "sum", "pl")
        pz = self.name(p + "/z", p + "_z", "pz")
        ps = self.name(p + "/s", p + "_s", "ps")
        explicit = r.random() < 0.35
        self.emit(f"{p} : {nat} -> {nat} -> {nat} -> type.", p)
        if explicit:
            n = self.var("n", "y")
            self.emit(f"{pz} : {self.pi([(n, nat)], app(p, z, n, n), True)}.", pz)
            m, n2, q = "m", "n", "p"
            d = self.pi([(m, nat), (n2, nat), (q, nat), (None, app(p, m, n2, q))],
                        app(p, app(s, m), n2, app(s, q)), True)
            self.emit(f"{ps} : {d}.", ps)
        else:
            N = self.implicit("N")
            self.emit(f"{pz} : {app(p, z, N, N)}.", pz)
            M, N, P = self.implicit("M"), "N", self.implicit("P")
            self.emit(f"{ps} : {app(p, M, N, P)} -> {app(p, app(s, M), N, app(s, P))}.", ps)

        def deriv(a, b):
            if explicit:
                d = app(pz, "_" if r.random() < 0.7 else self.num(b, False))
                for i in range(a):
                    d = app(ps, "_", "_", "_", d) if r.random() < 0.8 else \
                        app(ps, self.num(i, False), self.num(b, False), self.num(i + b, False), d)
                return d
            d = pz
            for _ in range(a):
                d = app(ps, d)
            return d

        for _ in range(r.randint(1, 3)):
            a, b = r.randint(0, 3), r.randint(0, 3)
            c = a + b
            d = deriv(a, b)
            if self.wrong():
                kind = r.choice(["sum", "deriv", "arg"])
                if kind == "sum":
                    c += r.choice([-1, 1]) if c else 1
                elif kind == "deriv":
                    d = deriv(max(0, a + r.choice([-1, 1])), b)
                else:
                    d = app(d, z)
            name = self.name("d", "pf", "one+one", "sum", "der")
            self.emit(f"{name} : {app(p, self.num(a), self.num(b), self.num(c))} = {d}.", name)
        # A rule that uses the relation in its premises, with an implicit parameter of its own.
        if r.random() < 0.5:
            dbl = self.name("double", "twice", "dbl")
            self.emit(f"{dbl} : {nat} -> {nat} -> type.", dbl)
            rule = self.name(dbl + "/i", "twice/i", "di")
            N, M = self.implicit("N"), self.implicit("M")
            self.emit(f"{rule} : {app(p, N, N, M)} -> {app(dbl, N, M)}.", rule)
            a = r.randint(0, 3)
            m = 2 * a + (1 if self.wrong() else 0)
            dn = self.name("dd", "d2", "db")
            self.emit(f"{dn} : {app(dbl, self.num(a), self.num(m))} = {app(rule, deriv(a, a))}.", dn)
        self.plus_names = (p, pz, ps, explicit)

    def vectors(self):
        r = self.r
        nat, z, s = self.nat, self.z, self.s
        vec = self.name("vec", "list", "vect", "v")
        vnil = self.name("vnil", "nil", "vn")
        vcons = self.name("vcons", "cons", "vc")
        self.emit(f"{vec} : {nat} -> type.", vec)
        self.emit(f"{vnil} : {app(vec, z)}.", vnil)
        N = self.implicit("N")
        explicit = r.random() < 0.3
        if explicit:
            n = self.var("n", "m")
            ty = self.pi([(n, nat), (None, nat), (None, app(vec, n))], app(vec, app(s, n)), True)
        else:
            ty = f"{nat} -> {app(vec, N)} -> {app(vec, app(s, N))}"
        self.emit(f"{vcons} : {ty}.", vcons)

        def vector(k):
            v = vnil
            for i in range(k):
                x = self.num(r.randint(0, 2), True, True)
                if explicit:
                    v = app(vcons, "_" if r.random() < 0.7 else self.num(i, False), x, v)
                else:
                    v = app(vcons, x, v)
            return v

        for _ in range(r.randint(1, 2)):
            k = r.randint(0, 3)
            v = vector(k)
            if self.wrong():
                k += 1
            n = self.name("pair", "v", "xs", "ys", "w")
            self.emit(f"{n} : {app(vec, self.num(k))} = {v}.", n)
        if r.random() < 0.6:
            a = self.name("append", "app", "cat")
            an = self.name(a + "/nil", "cat/n", "an")
            ac = self.name(a + "/cons", "cat/c", "ac")
            # Two types headed by a family whose kind has implicit parameters are not
            # compared (the checker reports it as not implemented), so the lengths are mostly
            # explicit arguments, left as holes or written out.
            V, W, U, X = "V", "W", "U", "X"
            idx = r.random() < 0.75
            if idx:
                m, n, q = self.var("m", "i"), self.var("n", "j"), self.var("p", "k")
                self.emit(f"{a} : {{{m} : {nat}}} {{{n} : {nat}}} {{{q} : {nat}}} "
                          f"{app(vec, m)} -> {app(vec, n)} -> {app(vec, q)} -> type.", a)
                holes = r.random() < 0.5
                ix = (lambda *ns: ["_"] * len(ns)) if holes else (lambda *ns: list(ns))
                self.emit(f"{an} : {app(a, *ix(z, 'N', 'N'), vnil, V, V)}.", an)
                cons = (lambda v: app(vcons, "_", X, v)) if explicit else (lambda v: app(vcons, X, v))
                self.emit(f"{ac} : {app(a, *ix('M', 'N', 'P'), V, W, U)} -> "
                          f"{app(a, *ix(app(s, 'M'), 'N', app(s, 'P')), cons(V), W, cons(U))}.", ac)
            else:
                M, N, P = self.implicit("M"), self.implicit("N"), self.implicit("P")
                self.emit(f"{a} : {app(vec, M)} -> {app(vec, N)} -> {app(vec, P)} -> type.", a)
                self.emit(f"{an} : {app(a, vnil, V, V)}.", an)
                if explicit:
                    self.emit(f"{ac} : {app(a, V, W, U)} -> {app(a, app(vcons, '_', X, V), W, app(vcons, '_', X, U))}.", ac)
                else:
                    self.emit(f"{ac} : {app(a, V, W, U)} -> {app(a, app(vcons, X, V), W, app(vcons, X, U))}.", ac)
            # Appending to a non-empty right part leaves a metavariable of a type with an
            # unsolved index to compare with a vector, which the checker does not do: rare.
            i, j = r.randint(0, 2), (0 if r.random() < 0.8 else r.randint(1, 2))
            xs = [r.randint(0, 2) for _ in range(i + j)]

            def vec_of(vals):
                v = vnil
                for idx in range(len(vals) - 1, -1, -1):
                    x = self.num(vals[idx], False)
                    v = app(vcons, "_", x, v) if explicit else app(vcons, x, v)
                return v

            left, right, both = vec_of(xs[:i]), vec_of(xs[i:]), vec_of(xs)
            d = an
            for _ in range(i):
                d = app(ac, d)
            longer = False
            if self.wrong():
                longer = True
                both = vec_of(xs + [0]) if r.random() < 0.5 else vec_of(list(reversed(xs)) + [1])
            if not idx or j:  # see above: fails in unification
                self.bad += 1
            n = self.name("ap", "cat1", "apd")
            lens = []
            if idx:
                lens = ["_"] * 3 if r.random() < 0.6 else \
                    [self.num(i), self.num(j), self.num(i + j + longer)]
            self.emit(f"{n} : {app(a, *lens, left, right, both)} = {d}.", n)
        # A family with a dependent kind and an implicit parameter in the kind.
        if r.random() < 0.4:
            eqv = self.name("eqv", "same", "eql")
            refl = self.name(eqv + "/refl", "eqv/r", "er")
            idx = r.random() < 0.75
            if idx:
                n = self.var("n", "m")
                self.emit(f"{eqv} : {{{n} : {nat}}} {app(vec, n)} -> {app(vec, n)} -> type.", eqv)
                if r.random() < 0.5:
                    self.emit(f"{refl} : {app(eqv, '_', 'V', 'V')}.", refl)
                    arg = None
                else:
                    nn, vv = self.var("n"), self.var("v", "w")
                    self.emit(f"{refl} : {{{nn} : {nat}}} {{{vv}}} {app(eqv, nn, vv, vv)}.", refl)
                    arg = "_"
            else:
                self.emit(f"{eqv} : {app(vec, 'N')} -> {app(vec, 'N')} -> type.", eqv)
                if r.random() < 0.5:
                    self.emit(f"{refl} : {app(eqv, 'V', 'V')}.", refl)
                    arg = None
                else:
                    nn, vv = self.var("n"), self.var("v", "w")
                    self.emit(f"{refl} : {{{nn} : {nat}}} {{{vv}}} {app(eqv, vv, vv)}.", refl)
                    arg = "_"
            k = r.randint(0, 2)
            v1 = vector(k)
            v2 = v1
            if k and self.wrong():  # the same length, other elements
                for _ in range(5):
                    v2 = vector(k)
                    if v2 != v1:
                        break
            body = refl if arg is None else app(refl, "_", "_")
            # Without the explicit index, or with {v} whose type keeps an unsolved index, a
            # non-empty vector is not compared (reported as not implemented).
            if k and (not idx or arg):
                self.bad += 1
            n = self.name("e", "eq1", "ev")
            ix = [r.choice(["_", self.num(k)])] if idx else []
            self.emit(f"{n} : {app(eqv, *ix, v1, v2)} = {body}.", n)
        # A definition over the family, with a dependent function type.
        if r.random() < 0.4:
            f = self.name("push", "pad", "grow")
            n, v = self.var("n", "m"), self.var("v", "w")
            x = self.num(r.randint(0, 2), True, True)
            body = app(vcons, "_", x, v) if explicit else app(vcons, x, v)
            ty = f"{{{n} : {nat}}} {app(vec, n)} -> {app(vec, app(s, n))}"
            if self.wrong():
                ty = f"{{{n} : {nat}}} {app(vec, n)} -> {app(vec, n)}"
            self.emit(f"{f} : {ty} = [{n}] [{v}] {body}.", f)
            k = r.randint(0, 2)
            if k and r.random() < 0.7:  # a compound argument fails the guardedness check
                k = 0
            elif k:
                self.bad += 1
            g = self.name("pushed", "p1", "gv")
            self.emit(f"{g} : {app(vec, self.num(k + 1))} = {app(f, self.num(k, False), vector(k))}.", g)
        self.vec_names = (vec, vnil, vcons, explicit)

    def streams(self):
        r = self.r
        nat, z, s = self.nat, self.z, self.s
        st = self.name("stream", "str", "colist", "seq")
        sc = self.name("scons", "cons", "sc")
        self.emit(f"{st} : cotype.", st)
        self.emit(f"{sc} : {nat} -> {st} -> {st}.", sc)
        defs = []
        # Cycles of definitions; a cycle is guarded when one of its bodies is a constructor.
        for _ in range(r.randint(1, 3)):
            length = r.choice([1, 1, 2, 2, 3, 4])
            names = [self.name("zeros", "ones", "evens", "odds", "st", "a", "b") for _ in range(length)]
            guards = [r.random() < 0.5 for _ in range(length)]
            if not any(guards) and not self.wrong():
                guards[r.randrange(length)] = True
            for i, n in enumerate(names):
                nxt = names[(i + 1) % length]
                if guards[i]:
                    body = app(sc, self.num(r.randint(0, 2), True, True), nxt)
                    if r.random() < 0.25:
                        body = app(sc, self.num(r.randint(0, 2), True, True), body)
                else:
                    body = nxt
                self.emit(f"{n} : {st} = {body}.", n)
            defs += names
        # A recursive function, guarded or not.
        if r.random() < 0.5:
            f = self.name("from", "count", "up", "iter")
            n = self.var("n", "m", "x")
            if self.wrong():
                body = app(f, app(s, n))
            else:
                body = app(sc, n, app(f, app(s, n)))
            self.emit(f"{f} : {nat} -> {st} = [{n}] {body}.", f)
            defs.append(f)
            if r.random() < 0.5:
                g = self.name("nats", "from0", "all")
                self.emit(f"{g} : {st} = {app(f, r.choice([self.z] + list(self.numdefs)))}.", g)
        # A function used inside a circular definition: guarded only after unfolding.
        if r.random() < 0.3:
            g = self.name("tl", "pre", "wrap")
            x = self.var()
            self.emit(f"{g} : {st} -> {st} = [{x}] {app(sc, self.z, x)}.", g)
            h = self.name("h", "loop", "hh")
            self.emit(f"{h} : {st} = {app(g, h)}.", h)
        # Recursion through a type family (not coinductive) never checks.
        if r.random() < 0.15:
            self.bad += 1
            b = self.name("inf", "omega", "bad")
            self.emit(f"{b} : {nat} = {app(s, b)}.", b)
        self.stream_names = (st, sc, defs)

    def bisim(self):
        """A coinductive relation over streams with circular proofs."""
        r = self.r
        nat, z = self.nat, self.z
        st, sc, _ = self.stream_names
        b = self.name("bisim", "eqs", "sim")
        bc = self.name(b + "/c", "sim/c", "bc")
        self.emit(f"{b} : {st} -> {st} -> cotype.", b)
        explicit = r.random() < 0.4
        if explicit:
            n, x, y = "n", self.var("x"), self.var("y", "w")
            ty = self.pi([(n, nat), (x, st), (y, st), (None, app(b, x, y))],
                         app(b, app(sc, n, x), app(sc, n, y)), True)
        else:
            ty = f"{app(b, 'X', 'Y')} -> {app(b, app(sc, 'N', 'X'), app(sc, 'N', 'Y'))}"
        self.emit(f"{bc} : {ty}.", bc)
        # Two streams of period 1 defined apart, and a circular proof that they agree. (Proofs
        # over streams of a longer period compared newest equation first unfold without end,
        # which costs seconds, so they are left to the tests.)
        k = r.randint(0, 2)
        a1 = self.name("zs", "zeros", "p")
        a2 = self.name("zs'", "zeros'", "q")
        self.emit(f"{a1} : {st} = {app(sc, self.num(k, True, True), a1)}.", a1)
        k2 = k + 1 if self.wrong() else k
        self.emit(f"{a2} : {st} = {app(sc, self.num(k2, True, True), a2)}.", a2)
        pf = self.name("same", "pf", "bis")
        body = app(bc, "_", "_", "_", pf) if explicit else app(bc, pf)
        self.emit(f"{pf} : {app(b, a1, a2)} = {body}.", pf)

    def rules(self):
        """Derivation-indexed rules: premises are derivations whose types mention implicit
        parameters of their own (the everyday shape of a compiler-correctness proof)."""
        r = self.r
        exp = self.name("exp", "tm", "e")
        ez = self.name("ez", "lit", "zz")
        es = self.name("es", "inc", "ss")
        self.emit(f"{exp} : type.", exp)
        self.emit(f"{ez} : {exp}.", ez)
        self.emit(f"{es} : {exp} -> {exp}.", es)
        ev = self.name("ev", "eval", "step")
        evz = self.name("ev_z", ev + "/z", "evz")
        evs = self.name("ev_s", ev + "/s", "evs")
        self.emit(f"{ev} : {exp} -> {exp} -> type.", ev)
        self.emit(f"{evz} : {app(ev, ez, ez)}.", evz)
        self.emit(f"{evs} : {app(ev, 'E', 'V')} -> {app(ev, app(es, 'E'), app(es, 'V'))}.", evs)
        code = self.name("code", "instr", "prog")
        cnil = self.name("cnil", "halt", "done")
        cop = self.name("op", "push", "ins")
        self.emit(f"{code} : type.", code)
        self.emit(f"{cnil} : {code}.", cnil)
        self.emit(f"{cop} : {exp} -> {code} -> {code}.", cop)
        ap = self.name("app", "cat", "conc")
        self.emit(f"{ap} : {code} -> {code} -> {code} -> type.", ap)
        apn = self.name(ap + "_nil", ap + "/n", "apn")
        apo = self.name(ap + "_op", ap + "/o", "apo")
        self.emit(f"{apn} : {app(ap, cnil, 'C', 'C')}.", apn)
        self.emit(f"{apo} : {app(ap, 'C1', 'C2', 'C3')} -> {app(ap, app(cop, 'E', 'C1'), 'C2', app(cop, 'E', 'C3'))}.", apo)
        comp = self.name("comp", "compile", "cc")
        # With implicit parameters in its kind, two comp types are never compared (reported as
        # not implemented), so the derivations of compilations need the explicit kind.
        if r.random() < 0.5:
            self.emit(f"{comp} : {app(ev, 'E', 'V')} -> {code} -> type.", comp)
            def capp(d, c):
                return app(comp, d, c)
        else:
            e, v = self.var("e", "a"), self.var("v", "b")
            self.emit(f"{comp} : {{{e} : {exp}}} {{{v} : {exp}}} {app(ev, e, v)} -> {code} -> type.", comp)
            def capp(d, c):
                return app(comp, "_", "_", d, c)
        cz = self.name("comp_z", comp + "/z", "ccz")
        self.emit(f"{cz} : {capp(evz, app(cop, ez, cnil))}.", cz)
        cs = self.name("comp_s", comp + "/s", "ccs")
        self.emit(f"{cs} : {app(ap, 'C1', app(cop, ez, cnil), 'C')} -> {capp('D1', 'C1')} -> {capp(app(evs, 'D1'), 'C')}.", cs)
        for k in range(1, r.randint(1, 3) + 1):
            t = self.name(f"t{k}", f"op{k}", f"f{k}")
            self.emit(f"{t} : " + " -> ".join([exp] * k) + f" -> {exp}.", t)
            evt = self.name(f"ev_{t}", f"{ev}/{t}")
            prem = " -> ".join(app(ev, f"E{i}", f"V{i}") for i in range(1, k + 1))
            es_ = [f"E{i}" for i in range(1, k + 1)]
            vs_ = [f"V{i}" for i in range(1, k + 1)]
            if self.wrong():
                vs_ = list(reversed(vs_)) if k > 1 else ["E1"]
            self.emit(f"{evt} : {prem} -> {app(ev, app(t, *es_), app(t, *vs_))}.", evt)
            apps, acc = [], "C1"
            for i in range(2, k + 1):
                res = "C" if i == k else f"A{i}"
                apps.append(app(ap, acc, f"C{i}", res))
                acc = res
            if k == 1:
                apps.append(app(ap, "C1", cnil, "C"))
            comps = [capp(f"D{i}", f"C{i}") for i in range(k, 0, -1)]
            ct = self.name(f"comp_{t}", f"{comp}/{t}")
            ds = [f"D{i}" for i in range(1, k + 1)]
            self.emit(f"{ct} : " + " -> ".join(apps + comps) + f" -> {capp(app(evt, *ds), 'C')}.", ct)
        # A derivation of an evaluation and of its compilation.
        n = r.randint(0, 2)
        e = ez
        d = evz
        for _ in range(n):
            e, d = app(es, e), app(evs, d)
        v = e
        if self.wrong():
            v = app(es, v)
        dn = self.name("run", "ev1", "dv")
        self.emit(f"{dn} : {app(ev, e, v)} = {d}.", dn)
        # Comparing two comp types fails either way (not implemented with the implicit kind, a
        # non-pattern with the explicit one), so a compiled derivation is rare.
        if n <= 1 and r.random() < 0.15:
            self.bad += 1
            cn = self.name("compiled", "cd", "cmp")
            if n == 0:
                self.emit(f"{cn} : {capp(evz, app(cop, ez, cnil))} = {cz}.", cn)
            else:
                c = app(cop, ez, app(cop, ez, cnil))
                self.emit(f"{cn} : {capp(app(evs, evz), c)} = {app(cs, app(apo, apn), cz)}.", cn)

    def hoas(self):
        """Higher-order abstract syntax: binders of the object language are lambdas, and rules
        under binders give pattern unification problems F x."""
        r = self.r
        nat, z, s = self.nat, self.z, self.s
        tm = self.name("tm", "exp", "term")
        lam = self.name("lam", "abs", "fn")
        ap = self.name("ap", "apply", "at")
        self.emit(f"{tm} : type.", tm)
        self.emit(f"{lam} : ({tm} -> {tm}) -> {tm}.", lam)
        self.emit(f"{ap} : {tm} -> {tm} -> {tm}.", ap)
        size = self.name("size", "sz", "depth")
        self.emit(f"{size} : {tm} -> {nat} -> type.", size)
        sa = self.name(size + "/ap", "sz/a", "sa")
        sl = self.name(size + "/lam", "sz/l", "sl")
        self.emit(f"{sa} : {app(size, 'E1', 'N1')} -> {app(size, 'E2', 'N2')} -> {app(size, app(ap, 'E1', 'E2'), app(s, 'N1'))}.", sa)
        x, h = self.var("x", "y"), self.var("h", "k")
        if r.random() < 0.5:
            prem = f"({{{x} : {tm}}} {app(size, x, app(s, z))} -> {app(size, app('F', x), 'N')})"
        else:
            prem = f"({{{x}}} {app(size, x, app(s, z))} -> {app(size, app('F', x), 'N')})"
        self.emit(f"{sl} : {prem} -> {app(size, app(lam, 'F'), app(s, 'N'))}.", sl)
        # Terms and their derivations; the size of x is one, of an application one more than
        # its head's, of a lambda one more than its body's.
        for _ in range(r.randint(1, 3)):
            y = self.var("y", "v")
            shape = r.choice(["id", "self", "const", "nested"])
            if shape == "id":
                t, n, d = f"[{y}] {y}", 2, f"[{y}] [{h}] {h}"
            elif shape == "self":
                t, n, d = f"[{y}] {app(ap, y, y)}", 3, f"[{y}] [{h}] {app(sa, h, h)}"
            elif shape == "const":
                w = "w" if y != "w" else "v"
                t, n = f"[{y}] {app(lam, f'[{w}] {y}')}", 3
                d = f"[{y}] [{h}] {app(sl, f'[{w}] [g] {h}')}"
            else:
                t, n = f"[{y}] {app(ap, app(lam, f'[q] q'), y)}", 4
                d = f"[{y}] [{h}] {app(sa, app(sl, '[q] [g] g'), h)}"
            if self.wrong():
                n += r.choice([-1, 1])
            dn = self.name("sz1", "d", "ex")
            tt = app(lam, t)
            if r.random() < 0.3:
                td = self.name("idt", "term1", "ex_t")
                self.emit(f"{td} : {tm} = {tt}.", td)
                tt = td
            self.emit(f"{dn} : {app(size, tt, self.num(n))} = {app(sl, d)}.", dn)
        # Substitution as a meta-level application: beta-reduction of an object term.
        if r.random() < 0.1:  # F E is not a pattern: fails in unification
            self.bad += 1
            red = self.name("red", "beta", "whnf")
            self.emit(f"{red} : {tm} -> {tm} -> type.", red)
            rb = self.name(red + "/b", "beta/b", "rb")
            self.emit(f"{rb} : {app(red, app(ap, app(lam, 'F'), 'E'), app('F', 'E'))}.", rb)
            y = self.var("y")
            arg = app(lam, "[q] q")
            res = arg if not self.wrong() else app(ap, arg, arg)
            dn = self.name("r1", "b1", "rd")
            self.emit(f"{dn} : {app(red, app(ap, app(lam, f'[{y}] {y}'), arg), res)} = {rb}.", dn)

    def eqs(self):
        """Equalities between numbers written through definitions: unification unfolds them."""
        r = self.r
        nat = self.nat
        eq = self.name("eq", "id", "same")
        self.emit(f"{eq} : {nat} -> {nat} -> type.", eq)
        refl = self.name("refl", eq + "/refl", "rf")
        explicit = r.random() < 0.5
        if explicit:
            n = self.var("n", "m")
            self.emit(f"{refl} : {{{n} : {nat}}} {app(eq, n, n)}.", refl)
        else:
            self.emit(f"{refl} : {app(eq, 'N', 'N')}.", refl)
        for _ in range(r.randint(1, 3)):
            k = r.randint(0, 4)
            k2 = k
            if self.wrong():
                k2 = k + r.choice([1, 2]) if k == 0 or r.random() < 0.5 else k - 1
            body = app(refl, "_") if explicit else refl
            if explicit and r.random() < 0.3:
                body = app(refl, self.num(k, True, True))
            n = self.name("e", "eq1", "pf", "q")
            # A hole solved first and compared with a defined function applied afterwards
            # is not a pattern: the right side mostly avoids the functions.
            self.emit(f"{n} : {app(eq, self.num(k), self.num(k2, True, True))} = {body}.", n)
        # A family over a definition and a constant at the unfolded type.
        if r.random() < 0.5 and (self.numdefs or self.fundefs):
            fam = self.name("pred", "is", "p")
            c = self.name("pc", "isc", "pp")
            self.emit(f"{fam} : {nat} -> type.", fam)
            k = r.randint(0, 3)
            self.emit(f"{c} : {app(fam, self.num(k))}.", c)
            d = self.name("pd", "isd", "pq")
            k2 = k if not self.wrong() else k + 1
            self.emit(f"{d} : {app(fam, self.num(k2))} = {c}.", d)

    def holes(self):
        """Explicit dependent arguments left as holes, solved from the later arguments."""
        r = self.r
        nat = self.nat
        fam = self.name("tag", "mark", "lab")
        self.emit(f"{fam} : {nat} -> type.", fam)
        mk = self.name("mk", "tagged", "lbl")
        x = self.var("x", "n")
        if r.random() < 0.5:
            self.emit(f"{mk} : {{{x}}} {app(fam, x)}.", mk)
        else:
            self.emit(f"{mk} : {{{x} : {nat}}} {app(fam, x)}.", mk)
        c = self.name("use", "holds", "chk")
        y = self.var("y", "m")
        self.emit(f"{c} : {{{y}}} {app(fam, y)} -> type.", c)
        k = r.randint(0, 3)
        d = self.name("used", "ok1", "hd")
        args = ["_", app(mk, self.num(k))]
        if self.wrong():
            args = [self.num(k + 1), app(mk, self.num(k))]
        self.emit(f"{d} : {app(c, *args)}.", d)
        if r.random() < 0.4:  # a hole nothing determines
            self.bad += 1
            u = self.name("unsolved", "free", "hx")
            self.emit(f"{u} : {app(fam, '_')}.", u)

    def simple(self):
        """Random simply typed constants and definitions over the types declared so far."""
        r = self.r
        nat, z, s = self.nat, self.z, self.s
        base = [nat]
        consts = {z: ([], nat), s: ([nat], nat)}
        for _ in range(r.randint(0, 2)):
            b = self.name("bool", "color", "unit", "tree")
            self.emit(f"{b} : type.", b)
            base.append(b)
            for _ in range(r.randint(1, 3)):
                c = self.name("tt", "ff", "red", "leaf", "node", "mk")
                args = [r.choice(base) for _ in range(r.randint(0, 2))]
                consts[c] = (args, b)
                self.emit(f"{c} : " + "".join(f"{a} -> " for a in args) + f"{b}.", c)
        defs = {}

        def term(ty, env, depth):
            """A term of base type ty; env maps bound variables to simple types."""
            cands = [(h, a) for h, (a, t) in list(consts.items()) + list(defs.items()) if t == ty]
            cands += [(v, a) for v, (a, t) in env.items() if t == ty]
            if depth > 6 and depth != 100:
                return None
            if depth > 3:
                cands = [c for c in cands if not c[1]] or cands[:1]
            if not cands:
                return None
            h, args = r.choice(cands)
            out = []
            for a in args:
                # A defined function applied to more than names fails the guardedness
                # check, so its arguments are mostly names.
                t = term(a, env, 100 if h in defs and r.random() < 0.9 else depth + 1)
                if t is None:
                    return None
                out.append(t)
            return app(h, *out)

        for _ in range(r.randint(1, 4)):
            args = [r.choice(base) for _ in range(r.randint(0, 2))]
            res = r.choice(base)
            env = {}
            vs = []
            for a in args:
                v = self.var("x", "y", "w", "a", "b")
                env[v] = ([], a)  # a later binder of the same name shadows
                vs.append(v)
            body = term(res, env, 0)
            if body is None:
                continue
            if self.wrong():
                wrongs = [b for b in base if b != res]
                if wrongs:
                    res = r.choice(wrongs)
                else:
                    body = app(s, body, z)
            n = self.name("f", "g", "k", "h", "def")
            ty = "".join(f"{a} -> " for a in args) + res
            lams = "".join(f"[{v}] " for v in vs)
            self.emit(f"{n} : {ty} = {lams}{body}.", n)
            defs[n] = (args, res)

    # ---- whole signatures --------------------------------------------------------------------

    def signature(self):
        r = self.r
        self.numbers()
        if r.random() < 0.6:
            self.number_defs()
        mods = [self.plus, self.vectors, self.streams, self.rules, self.hoas, self.eqs,
                self.holes, self.simple]
        chosen = r.sample(mods, r.choice([1, 1, 2, 2, 3]))
        for m in mods:  # a fixed order, so that modules find what they build on
            if m in chosen:
                m()
                if m is self.streams and r.random() < 0.4:
                    self.bisim()
        self.mutate()
        return "".join(self.layout())

    def mutate(self):
        """Sometimes one more fault of a kind that the modules do not make themselves."""
        r = self.r
        x = r.random()
        if x < 0.04:
            # a name declared twice
            named = [i for i, (n, _) in enumerate(self.decls) if n]
            if named:
                i = r.choice(named)
                j = r.randint(i + 1, len(self.decls))
                self.decls.insert(j, self.decls[i])
                self.bad += 1
        elif x < 0.08:
            # an unknown lower-case name in a later declaration
            i = r.randrange(len(self.decls))
            n, t = self.decls[i]
            toks = [m for m in re.finditer(r"(?<![\w/'])[a-z][\w/']*", t.split(":", 1)[1])]
            if toks:
                m = r.choice(toks)
                off = len(t.split(":", 1)[0]) + 1
                t = t[:off + m.start()] + "unknownname" + t[off + m.end():]
                self.decls[i] = (n, t)
                self.bad += 1
        elif x < 0.10:
            # a typed lambda, which the elaborator refuses
            for i, (n, t) in enumerate(self.decls):
                m = re.search(r"\[(\w+)\]", t)
                if m and r.random() < 0.5:
                    self.decls[i] = (n, t[:m.start()] + f"[{m.group(1)} : {self.nat}]" + t[m.end():])
                    self.bad += 1
                    break
        elif x < 0.12:
            # a definition whose type has an implicit parameter
            v = self.name("vd", "impl")
            self.emit(f"{v} : {self.nat} -> type.", v)
            w = self.name("wd", "impl2")
            self.emit(f"{w} : {app(v, 'N')} = {w}.", w)
            self.bad += 1
        elif x < 0.13:
            # a kind where a type belongs, and a sort applied
            self.emit(f"{self.name('kk', 'srt')} : {self.nat} -> type -> type.")
            self.bad += 1
        elif x < 0.14:
            # a family applied to too many arguments
            self.emit(f"{self.name('over', 'many')} : {app(self.nat, self.z)}.")
            self.bad += 1
        elif x < 0.19:
            self.malformed()

    def malformed(self):
        """Breaks the text in the lexer or the parser (kept rare)."""
        r = self.r
        i = r.randrange(len(self.decls))
        n, t = self.decls[i]
        kind = r.choice(["period", "paren", "char", "colon", "brace", "bracket"])
        if kind == "period":
            t = t.rstrip(".")
        elif kind == "paren":
            p = r.randrange(len(t))
            t = t[:p] + r.choice("()") + t[p:]
        elif kind == "char":
            p = r.randrange(len(t))
            t = t[:p] + r.choice("$#@!;,") + t[p:]
        elif kind == "colon":
            t = t.replace(" : ", " :: ", 1)
        elif kind == "brace":
            t = t.replace("->", "{", 1) if "->" in t else "{ " + t
        else:
            t = t.replace("[", "", 1) if "[" in t else t.replace(" : ", " : [x] ", 1)
        self.decls[i] = (n, t)
        self.bad += 1

    def layout(self):
        r = self.r
        if r.random() < 0.3:
            yield f"%% random signature, {len(self.decls)} declarations\n"
        for _, t in self.decls:
            yield t
            x = r.random()
            if x < 0.8:
                yield "\n"
            elif x < 0.9:
                yield " "
            elif x < 0.95:
                yield "   %% comment\n"
            else:
                yield "\n\n"


def main(argv):
    fresh = "--fresh-names" in argv
    manifest = "--manifest" in argv
    args = [a for a in argv[1:] if a not in ("--fresh-names", "--manifest")]
    # An unknown flag is not an output folder.
    if not args or any(a.startswith("-") for a in args):
        sys.stderr.write(__doc__)
        return 2
    out = args[0]
    count = int(args[1]) if len(args) > 1 else 3000
    seed = int(args[2]) if len(args) > 2 else 1
    os.makedirs(out, exist_ok=True)
    for i in range(count):
        g = Gen(random.Random(f"{seed}/{i}/{int(fresh)}"), fresh)
        text = g.signature()
        with open(os.path.join(out, f"gen-{i:05d}.sig"), "w") as f:
            f.write(text)
        if manifest:  # how many faults were made on purpose, for tuning the generator
            print(f"gen-{i:05d}.sig {g.bad}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
