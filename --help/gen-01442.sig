peano : type.
o : peano.
ns : peano -> peano.
three : peano = ns o. m : peano = ns (ns o). m2 : peano = ns three.
f : peano -> peano = [v] ns (ns (ns v)).
add : peano -> peano = [v] ns (ns v).
term : type.
fn : (term -> term) -> term.
at : term -> term -> term.
depth : term -> peano -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (ns N1).
depth/lam : ({y} depth y (ns o) -> depth (F y) N) -> depth (fn F) (ns N).
d : depth (fn ([v] at (fn ([q] q)) v)) (ns (ns (ns (ns o)))) = depth/lam ([v] [h] sa (depth/lam ([q] [g] g)) h).
ex : depth (fn ([v] fn ([w] v))) (ns (ns (ns o))) = depth/lam ([v] [h] depth/lam ([w] [g] h)).
eq : peano -> peano -> type.
eq/refl : {n : peano} eq n n.   %% comment
eq1 : eq (add o) m2 = eq/refl _.
