%% random signature, 33 declarations
num : type.   %% comment
zero : num.
ns : num -> num.
tm : type.
zz : tm.
inc : tm -> tm. eval : tm -> tm -> type.
evz : eval zz zz.
ev_s : eval E V -> eval (inc E) (inc V).
code : type. done : code.
push : tm -> code -> code.
conc : code -> code -> code -> type.
conc_nil : conc done C C.
conc/o : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
cc : eval E V -> code -> type.
cc/z : cc evz (push zz done).
ccs : conc C1 (push zz done) C -> cc D1 C1 -> cc (ev_s D1) C.
op1 : tm -> tm.
eval/op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).
comp_op1 : conc C1 done C -> cc D1 C1 -> cc (eval/op1 D1) C.
f2 : tm -> tm -> tm. eval/f2 : eval E1 V1 -> eval E2 V2 -> eval (f2 E1 E2) (f2 V1 V2). cc/f2 : conc C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (eval/f2 D1 D2) C.
op3 : tm -> tm -> tm -> tm.
eval/op3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (op3 E1 E2 E3) (op3 V1 V2 V3).
comp_op3 : conc C1 C2 A2 -> conc A2 C3 C -> cc D3 C3 -> cc D2 C2 -> cc D1 C1 -> cc (eval/op3 D1 D2 D3) C.
ev1 : eval (inc (inc zz)) (inc (inc zz)) = ev_s (ev_s evz).
id : num -> num -> type.
id/refl : id N N.
eq1 : id (ns zero) (ns zero) = id/refl.
e : id zero zero = id/refl.
pf : id (ns (ns zero)) (ns (ns zero)) = id/refl.
