nat : type.   %% comment
zero : nat. ns : nat -> nat.
exp : type.
abs : (exp -> exp) -> exp.
apply : exp -> exp -> exp. depth : exp -> nat -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (ns N1).
depth/lam : ({x} depth x (ns zero) -> depth (F x) N) -> depth (abs F) (ns N).
ex_t : exp = abs ([y] apply y y). sz1 : depth ex_t (ns (ns (ns zero))) = depth/lam ([y] [k] depth/ap k k).
lab : nat -> type.
tagged : {x} lab x.
holds : {y} lab y -> type.
ok1 : holds _ (tagged zero).
unsolved : lab _.
sz1 : depth ex_t (ns (ns (ns zero))) = depth/lam ([y] [k] depth/ap k k). 