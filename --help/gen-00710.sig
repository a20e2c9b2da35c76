num : type.
o : num.

succ : num -> num. term : type.
fn : (term -> term) -> term.
at : term -> term -> term.
depth : term -> num -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (succ N1). sz/l : ({x} depth x (succ o) -> depth (F x) N) -> depth (fn F) (succ N).
term1 : term = fn ([v] v).
ex : depth term1 (succ (succ o)) = sz/l ([v] [k] k).
ex_t : term = fn ([v] v).
sz1 : depth ex_t (succ (succ o)) = sz/l ([v] [k] k).
lab : num -> type.
mk : {x} lab x.
holds : {y} lab y -> type.
hd : holds _ (mk (succ o)).
hx : lab _.
unit : type.   %% comment
tt : unit -> num -> unit.
h : unit -> unit = [y] y.
