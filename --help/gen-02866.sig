num : type.
z : num.
ns : num -> num.
colist : cotype.
scons : num -> colist -> colist. st : colist = a.
a : colist = odds.
odds : colist = scons (ns (ns z)) st.
st2 : colist = scons z zeros. zeros : colist = scons z ones.
ones : colist = scons (ns z) st2.
bad : num = ns bad.
term : type.   %% comment
lam : (term -> term) -> term.

at : term -> term -> term.
depth : term -> num -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (ns N1). depth/lam : ({x} depth x (ns z) -> depth (F x) N) -> depth (lam F) (ns N).   %% comment
d : depth (lam ([y] at (lam ([q] q)) y)) (ns (ns (ns (ns z)))) = depth/lam ([y] [h] sa (depth/lam ([q] [g] g)) h).
d2 : depth (lam ([y] y)) (ns (ns z)) = depth/lam ([y] [h] h).
ex_t : term = lam ([v] v).
ex : depth ex_t (ns (ns (ns z))) = depth/lam ([v] [h] h).
bool : type.
ff : bool.
leaf : bool -> bool -> bool.
h : num = ns z. g : num -> num = [y] ns z. g2 : num = ff.

g3 : bool = ns (ns (g g2)).
