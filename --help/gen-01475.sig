%% random signature, 40 declarations
nat : type.
zero : nat.
suc : nat -> nat.
dbl : nat -> nat = [x] suc (suc x).
dbl2 : nat -> nat = [y] suc (suc (suc y)).
v : nat -> type.
vnil : v zero.
vc : nat -> v N -> v (suc N).
ys : v (suc (suc (suc zero))) = vc (suc zero) (vc (suc zero) (vc zero vnil)).   %% comment
pair : v (suc (suc (suc zero))) = vc (suc (suc zero)) (vc zero (vc (suc zero) vnil)).
eqv : v N -> v N -> type.
eqv/refl : {n : nat} {w} eqv w w.
e : eqv (vc zero (vc zero vnil)) (vc zero (vc zero vnil)) = eqv/refl _ _.
e2 : type. ez : e2.
ss : e2 -> e2.
ev : e2 -> e2 -> type.
evz : ev ez ez.
ev/s : ev E V -> ev (ss E) (ss V).   %% comment
code : type. halt : code.
ins : e2 -> code -> code. cat : code -> code -> code -> type.
apn : cat halt C C.
cat_op : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
comp : ev E V -> code -> type.   %% comment
comp/z : comp evz (ins ez halt).
comp_s : cat C1 (ins ez halt) C -> comp D1 C1 -> comp (ev/s D1) C.
t1 : e2 -> e2. ev/t1 : ev E1 V1 -> ev (t1 E1) (t1 V1). comp/t1 : cat C1 halt C -> comp D1 C1 -> comp (ev/t1 D1) C.
f2 : e2 -> e2 -> e2.
ev_f2 : ev E1 V1 -> ev E2 V2 -> ev (f2 E1 E2) (f2 V1 V2).
comp_f2 : cat C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev_f2 D1 D2) C.
t3 : e2 -> e2 -> e2 -> e2.
ev_t3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (t3 E1 E2 E3) (t3 V1 V2 V3).
comp_t3 : cat C1 C2 A2 -> cat A2 C3 C -> comp D3 C3 -> comp D2 C2 -> comp D1 C1 -> comp (ev_t3 D1 D2 D3) C.
run : ev (ss ez) (ss ez) = ev/s evz.
h : nat = suc (suc zero).
h2 : nat -> nat = [x] x.
