num : type.
zero : num.
succ : num -> num.

one : num = succ (succ zero).
add : num -> num -> num -> unknownname.
add/z : {n : num} add zero n n.
add/s : {m : num} {n : num} {p : num} add m n p -> add (succ m) n (succ p).
der : add zero (succ (succ (succ zero))) (succ one) = add/z _.
twice : num -> num -> type.
twice/i : add N N M -> twice N M.
d2 : twice (succ one) (succ (succ (succ (succ one)))) = twice/i (add/s (succ (succ zero)) (succ (succ (succ zero))) (succ (succ (succ (succ (succ zero))))) (add/s _ _ _ (add/s zero (succ (succ (succ zero))) (succ (succ (succ zero))) (add/z _)))).
e : type.
lit : e.
inc : e -> e.
ev : e -> e -> type.
ev/z : ev lit lit.
evs : ev E V -> ev (inc E) (inc V).
code : type.
done : code.
op : e -> code -> code.
conc : code -> code -> code -> type.
conc/n : conc done C C.
apo : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
cc : ev E V -> code -> type.
comp_z : cc ev/z (op lit done).
ccs : conc C1 (op lit done) C -> cc D1 C1 -> cc (evs D1) C.

f1 : e -> e. ev_f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
cc/f1 : conc C1 done C -> cc D1 C1 -> cc (ev_f1 D1) C.
f2 : e -> e -> e.
ev/f2 : ev E1 V1 -> ev E2 V2 -> ev (f2 E1 E2) (f2 V1 V2).
cc/f2 : conc C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev/f2 D1 D2) C.
op3 : e -> e -> e -> e.   %% comment
ev/op3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (op3 E1 E2 E3) (op3 V1 V2 V3).
comp_op3 : conc C1 C2 A2 -> conc A2 C3 C -> cc D3 C3 -> cc D2 C2 -> cc D1 C1 -> cc (ev/op3 D1 D2 D3) C.
dv : ev lit lit = ev/z.
