%% random signature, 38 declarations
nat : type. nz : nat.
succ : nat -> nat.
add : nat -> nat -> nat -> type. add/z : add nz N N.
add/s : add M2 N P -> add (succ M2) N (succ P).
sum : add nz (succ nz) (succ nz) = add/z.
d : add (succ (succ (succ nz))) (succ nz) (succ (succ (succ (succ nz)))) = add/s (add/s (add/s add/z)).
one+one : add (succ (succ (succ nz))) (succ (succ nz)) (succ (succ (succ (succ (succ nz))))) = add/s (add/s (add/s add/z)).

exp : type. ez : exp.
ss : exp -> exp.
ev : exp -> exp -> type.

ev_z : ev ez ez.

ev/s : ev E V -> ev (ss E) (ss V).
code : type.
cnil : code.
push : exp -> code -> code.
conc : code -> code -> code -> type.
apn : conc cnil C C.
apo : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
compile : {e : exp} {v : exp} ev e v -> code -> type.   %% comment
compile/z : compile _ _ ev_z (push ez cnil).
ccs : conc C1 (push ez cnil) C -> compile _ _ D1 C1 -> compile _ _ (ev/s D1) C. op1 : exp -> exp.
ev/op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
compile/op1 : conc C1 cnil C -> compile _ _ D1 C1 -> compile _ _ (ev/op1 D1) C.
op2 : exp -> exp -> exp.

ev_op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2).
comp_op2 : conc C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev_op2 D1 D2) C.
f3 : exp -> exp -> exp -> exp.
ev_f3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (f3 E1 E2 E3) (f3 V3 V2 V1). comp_f3 : conc C1 C2 A2 -> conc A2 C3 C -> compile _ _ D3 C3 -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev_f3 D1 D2 D3) C.
dv : ev ez ez = ev_z.
same : nat -> nat -> type.
same/refl : same N N.
e : same (succ (succ (succ (succ nz)))) (succ (succ (succ (succ nz)))) = same/refl.
q : same (succ nz) (succ nz) = same/refl. 