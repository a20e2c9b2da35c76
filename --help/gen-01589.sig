num : type. z : unknownname.
ns : num -> num.
one : num = ns (ns (ns z)).
c : num = ns (ns z).
m : num = ns (ns (ns z)).
term : type.
fn : (term -> term) -> term.
apply : term -> term -> term.
depth : term -> num -> type.
sz/a : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (ns N1).
sz/l : ({y} depth y (ns z) -> depth (F y) N) -> depth (fn F) (ns N).
sz1 : depth (fn ([v] fn ([w] v))) m = sz/l ([v] [k] sz/l ([w] [g] k)). term1 : term = fn ([v] v). sz1'2 : depth term1 (ns (ns z)) = sz/l ([v] [k] k).
ex : depth (fn ([y] y)) (ns (ns z)) = sz/l ([y] [k] k).
unit : type.
mk : num -> unit -> unit.
node : num -> unit.
h : unit -> unit -> unit = [y] [x] node (ns (ns z)).
k : unit -> unit = [b] mk z (mk (ns (ns z)) (node (ns z))).
def : unit = node z.
f : num = ns (ns z).
