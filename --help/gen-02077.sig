peano : type.
nz : peano.
succ : peano -> peano.
sum : peano -> peano -> peano -> type.   %% comment
pz : sum nz N N.
sum_s : sum M N P -> sum (succ M) N (succ P).
one+one : sum (succ (succ nz)) (succ (succ nz)) (succ (succ (succ (succ nz)))) = sum_s (sum_s pz).
d : sum (succ (succ nz)) nz (succ (succ nz)) = sum_s (sum_s pz).
double : peano -> peano -> type.
di : sum Nx Nx M2 -> double Nx M2.
dd : double (succ (succ nz)) (succ (succ (succ (succ nz)))) = di (sum_s (sum_s pz)).
e : type.
zz : e.
es : e -> e.
ev : e -> e -> type.
ev_z : ev zz zz.
ev/s : ev E V -> ev (es E) (es V). code : type. halt : code.
op : e -> code -> code.
conc : code -> code -> code -> type. apn : conc halt C C.
conc/o : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3). compile : ev E V -> code -> type.
ccz : compile ev_z (op zz halt). comp_s : conc C1 (op zz halt) C -> compile D1 C1 -> compile (ev/s D1) C.
f1 : e -> e.

ev/f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).

compile/f1 : conc C1 halt C -> compile D1 C1 -> compile (ev/f1 D1) C.   %% comment
run : ev (es zz) (es zz) = ev/s ev_z.
