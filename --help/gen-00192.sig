num : type.

nz : num.
succ : num -> num.
m : num = succ (succ nz).
inc : num -> num = [v] succ (succ v).
dbl : num -> num = [w] succ (succ w).
e : type.

zz : e. es : e -> e.
eval : e -> e -> type.
evz : eval zz zz.
evs : eval E V -> eval (es E) (es V).
code : type.
halt : code.   %% comment
op : e -> code -> code.
app : code -> code -> code -> type.
app_nil : app halt C C.
app_op : app C1 C2 C3 -> app (op E C1) C2 (op E C3). comp : eval E V -> code -> type.
ccz : comp evz (op zz halt).
ccs : app C1 (op zz halt) C -> comp D1 C1 -> comp (evs D1) C.
f1 : e -> e.
ev_f1 : eval E1 V1 -> eval (f1 E1) (f1 E1).

comp_f1 : app C1 halt C -> comp D1 C1 -> comp (ev_f1 D1) C.
t2 : e -> e -> e.   %% comment
eval/t2 : eval E1 V1 -> eval E2 V2 -> eval (t2 E1 E2) (t2 V1 V2).
comp_t2 : app C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (eval/t2 D1 D2) C.
op3 : e -> e -> e -> e.
eval/op3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (op3 E1 E2 E3) (op3 V3 V2 V1).
comp/op3 : app C1 C2 A2 -> app A2 C3 C -> comp D3 C3 -> comp D2 C2 -> comp D1 C1 -> comp (eval/op3 D1 D2 D3) C. dv : eval (es (es zz)) (es (es zz)) = evs (evs evz).
eq : num -> num -> type.
eq/refl : eq N N.
q : eq (inc (succ nz)) (succ (succ (succ (succ nz)))) = eq/refl.
q2 : eq (succ (succ m)) (succ (succ (succ (succ nz)))) = eq/refl.
is : num -> type.
isc : is (succ m).
pd : is (succ (succ (succ nz))) = isc.
