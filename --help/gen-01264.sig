nat : type.
zero : nat.
s : nat -> nat.

k : nat = zero.   %% comment
add : nat -> nat = [b] s (s b).
sum : nat -> nat -> nat -> type.
pz : {n} sum zero n n. ps : {m : nat} {n : nat} {p : nat} sum m n p -> sum (s m) n (s p).
sum2 : sum (s (s zero)) (s (s (s zero))) (s (s (s (s (s k))))) = ps _ _ _ (ps _ _ _ (pz _)).
sum3 : sum (s k) (s (s k)) (s (s (s k))) = ps _ _ _ (pz _).
e : type.
zz : e.
inc : e -> e.
ev : e -> e -> type.
ev/z : ev zz zz.
ev_s : ev E V -> ev (inc E) (inc V).
prog : type.
cnil : prog.

push : e -> prog -> prog.
conc : prog -> prog -> prog -> type.
conc/n : conc cnil C C.
apo : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).   %% comment
cc : {a : e} {v : e} ev a v -> prog -> type.
ccz : cc _ _ ev/z (push zz cnil).
cc/s : conc C1 (push zz cnil) C -> cc _ _ D1 C1 -> cc _ _ (ev_s D1) C.
t1 : e -> e.
ev/t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
comp_t1 : conc C1 cnil C -> cc _ _ D1 C1 -> cc _ _ (ev/t1 D1) C.
ev1 : ev (inc (inc zz)) (inc (inc zz)) = ev_s (ev_s ev/z).
mark : nat -> type.
tagged : {n} mark n.
use : {y} mark y -> type.
used : use _ (tagged (add zero)).
