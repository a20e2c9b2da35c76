nat : type.
nz : nat.
succ : nat -> nat.
two : nat = succ nz.
inc : nat -> nat = [x] succ x.
f : nat -> nat = [y] succ (succ (succ y)).
plus : nat -> nat -> nat -> type.
pz : plus nz N N.
plus/s : plus M N P -> plus (succ M) N (succ P).
d : plus (inc (succ two)) (succ (succ (succ nz))) (inc (succ (succ (succ (succ two))))) = plus/s (plus/s (plus/s pz)).
sum : plus nz nz nz = pz.
one+one : plus (inc two) (inc nz) (succ (succ (succ nz))) = plus/s (plus/s pz).
e : type. lit : e.
ss : e -> e.
ev : e -> e -> type.
ev_z : ev lit lit.
ev/s : ev E V -> ev (ss E) (ss V). code : type. cnil : code.
op : e -> code -> code.
conc : code -> code -> code -> type.
conc_nil : conc cnil C C.
conc/o : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
cc : {a : e} {v : e} ev a v -> code -> type.
comp_z : cc _ _ ev_z (op lit cnil).
ccs : conc C1 (op lit cnil) C -> cc _ _ D1 C1 -> cc _ _ (ev/s D1) C.

f1 : e -> e.
ev_f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
comp_f1 : conc C1 cnil C -> cc _ _ D1 C1 -> cc _ _ (ev_f1 D1) C.   %% comment
ev1 : ev lit lit = ev_z.
