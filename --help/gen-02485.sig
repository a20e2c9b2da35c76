%% random signature, 27 declarations
nn : type.

o : nn. ns : nn -> nn. plus : nn -> nn -> nn -> type.
plus/z : {y : nn} plus o y y.
plus/s : {m : nn} {n : nn} {p : nn} plus m n p -> plus (ns m) n (ns p).
sum : plus o (ns (ns (ns o))) (ns (ns (ns o))) = plus/z _. d : plus (ns (ns (ns o))) (ns (ns (ns o))) (ns (ns (ns (ns (ns (ns o)))))) = plus/s _ _ _ (plus/s _ _ _ (plus/s _ _ _ (plus/z _))).
pf : plus o o o = plus/z o.

v : nn -> type.
vn : v o.
cons : nn -> v N -> v (ns N).
w : v (ns o) = cons o vn.
w2 : v (ns o) = cons (ns (ns o)) vn.
append : {i : nn} {n : nn} {k : nn} v i -> v n -> v k -> type.
an : append o N N vn V V.
ac : append M N P V W U -> append (ns M) N (ns P) (cons X V) W (cons X U).
apd : append o o o vn vn vn = an.
bool : type.
node : nn -> bool.
ff : bool.
leaf : bool.
unit : type.   %% comment
tt : nn -> unit.
k : nn = o.
g : nn -> bool = [y] leaf.

g2 : bool = node k.
