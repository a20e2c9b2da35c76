%% random signature, 43 declarations
nat : type.
o : nat.

succ : nat -> nat.
vec : nat -> type.
vnil : vec o.
cons : nat -> vec N -> vec (succ N).
pair : vec (succ o) = vnil.
pair2 : vec (succ o) = vnil. append : {m : nat} {j : nat} {p : nat} vec m -> vec j -> vec p -> type.
append/nil : append o N N vnil V V.
cat/c : append M N P V W U -> append (succ M) N (succ P) (cons X V) W (cons X U).
ap : append _ _ _ (cons (succ (succ o)) vnil) vnil (cons (succ (succ o)) vnil) = cat/c append/nil.
grow : {m : nat} vec m -> vec (succ m) = [m] [v] cons (succ o) v.

p1 : vec (succ o) = grow o vnil.
exp : type.
lit : exp.
es : exp -> exp.
ev : exp -> exp -> type.
ev_z : ev lit lit.
ev_s : ev E V -> ev (es E) (es V).
prog : type.

done : prog. op : exp -> prog -> prog.
conc : prog -> prog -> prog -> type.
apn : conc done C C.
conc/o : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
comp : ev E V -> prog -> type.
comp_z : comp ev_z (op lit done).
comp/s : conc C1 (op lit done) C -> comp D1 C1 -> comp (ev_s D1) C.
op1 : exp -> exp.
ev_op1 : ev E1 V1 -> ev (op1 E1) (op1 V1). comp/op1 : conc C1 done C -> comp D1 C1 -> comp (ev_op1 D1) C.
t2 : exp -> exp -> exp.
ev_t2 : ev E1 V1 -> ev E2 V2 -> ev (t2 E1 E2) (t2 V1 V2). comp/t2 : conc C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev_t2 D1 D2) C.
dv : ev lit lit = ev_z.
term : type.
fn : (term -> term) -> term.
at : term -> term -> term.
depth : term -> nat -> type.
sz/a : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (succ N1).
depth/lam : ({y : term} depth y (succ o) -> depth (F y) N) -> depth (fn F) (succ N).   %% comment
d : depth (fn ([y] fn ([w] y))) (succ (succ (succ o))) = depth/lam ([y] [h] depth/lam ([w] [g] h)).

