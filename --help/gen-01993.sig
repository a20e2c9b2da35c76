peano : type.
o : peano.

ns : peano -> peano.
one : peano = ns o.
c : peano = ns (ns one).
two : peano = o.
dbl : peano -> peano = [x] ns (ns x).
plus : peano -> peano -> peano -> type.
plus_z : {n : peano} plus o n n.   %% comment
ps : {m : peano} {n : peano} {p} plus m n p -> plus (ns m) n (ns p). one+one : plus (ns o) one (ns one) = ps _ _ _ (plus_z _).

der : plus (ns one) (ns (ns (ns o))) (ns (ns (ns (ns (ns o))))) = ps _ _ _ (ps _ _ _ (plus_z _)).
dbl2 : peano -> peano -> type.
twice/i : plus N N M2 -> dbl2 N M2.

db : dbl2 two o = twice/i (plus_z _).
term : type.
fn : (term -> term) -> term.
ap : term -> term -> term.
depth : term -> peano -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (ns N1).

sl : ({y : term} depth y (ns o) -> depth (F y) N) -> depth (fn F) (ns N).
ex : depth (fn ([y] y)) (ns (ns o)) = sl ([y] [h] h).
term1 : term = fn ([y] y).
ex2 : depth term1 (ns (ns o)) = sl ([y] [h] h). tree : type.
node : tree.   %% comment
unit : type.
ff : unit -> tree -> unit.
ff2 : peano -> unit.
def : tree -> tree = [x] x.
k : tree -> tree = [a] node.
h : peano = ns (ns (ns (ns o))).

