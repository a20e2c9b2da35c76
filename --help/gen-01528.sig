peano : type.
o : peano.
ns : peano -> peano.
plus2 : peano -> peano = [v] ns v.
colist : cotype.
cons : peano -> colist -> colist.
zeros : colist = cons (ns (ns o)) zeros.
evens : colist = cons (ns o) evens.
count : peano -> colist = [x] cons x (count (ns x)).
wrap : colist -> colist = [w] cons o w.

hh : colist = wrap hh.
term : type. fn : (term -> term) -> term.

ap : term -> term -> term.
sz : term -> peano -> type. sz/a : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (ns N1).
sl : ({x : term} sz x (ns o) -> sz (F x) N) -> sz (fn F) (ns N).
idt : term = fn ([y] y).
d : sz idt (ns (ns o)) = sl ([y] [k] k).
idt2 : term = fn ([v] ap (fn ([q] q)) v).
d2 : sz idt2 (ns (ns (ns (ns o)))) = sl ([v] [k] sz/a (sl ([q] [g] g)) k).
sz1 : sz (fn ([y] ap y y)) (plus2 (ns (ns o))) = sl ([y] [k] sz/a k k).
