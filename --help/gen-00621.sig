num : type.
o : num.
succ : num -> num.   %% comment
two : num = succ (succ o).
two2 : num = succ o.
c : num = succ two.
vec : num -> type.
nil : vec o.
vcons : num -> vec N -> vec (succ N).
xs : vec two = vcons o (vcons o nil).
pair : vec (succ (succ two2)) = vcons (succ two2) (vcons two2 (vcons two2 nil)).
cat : {m : num} {n : num} {k : num} vec m -> vec n -> vec k -> type.
cat/n : cat o N N nil V V. cat/c : cat M N P V W U -> cat (succ M) N (succ P) (vcons X V) W (vcons X U).
apd : cat (succ o) (succ o) (succ (succ o)) (vcons o nil) (vcons o nil) (vcons o (vcons o nil)) = cat/c cat/n.
e : type.
zz : e.
ss : e -> e.   %% comment
step : e -> e -> type.
step/z : step zz zz.   %% comment
step/s : step E V -> step (ss E) (ss V).
code : type.
done : code.

op : e -> code -> code.
conc : code -> code -> code -> type.
conc/n : conc done C C.
conc_op : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
comp : step E V -> code -> type.
ccz : comp step/z (op zz done).
comp_s : conc C1 (op zz done) C -> comp D1 C1 -> comp (step/s D1) C. f1 : e -> e.
step/f1 : step E1 V1 -> step (f1 E1) (f1 V1).
comp/f1 : conc C1 done C -> comp D1 C1 -> comp (step/f1 D1) C.
f2 : e -> e -> e.
ev_f2 : step E1 V1 -> step E2 V2 -> step (f2 E1 E2) (f2 V1 V2).
comp/f2 : conc C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev_f2 D1 D2) C.
dv : step zz zz = step/z.
exp : type.
fn : (exp -> exp) -> exp.
apply : exp -> exp -> exp.
sz : exp -> num -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (succ N1).
sz/lam : ({y : exp} sz y (succ o) -> sz (F y) N) -> sz (fn F) (succ N).
ex_t : exp = fn ([v] v).
sz1 : sz ex_t (succ (succ o)) = sz/lam ([v] [h] h).
d : sz (fn ([y] y)) (succ two2) = sz/lam ([y] [h] h).   %% comment
