%% random signature, 33 declarations
peano : type. nz : peano. s : peano -> peano.
add : peano -> peano -> peano -> type.
add/z : add nz N N.
add/s : add M N P -> add (s M) N (s P).
der : add (s (s (s nz))) (s (s (s nz))) (s (s (s (s (s (s nz)))))) = add/s (add/s (add/s add/z)).
der2 : add nz (s (s (s nz))) (s (s (s nz))) = add/z.
dbl : peano -> peano -> type.
di : add N N M -> dbl N M.   %% comment
d2 : dbl (s (s (s nz))) (s (s (s (s (s (s nz)))))) = di (add/s (add/s (add/s add/z))).
exp : type. zz : exp.
ss : exp -> exp.
eval : exp -> exp -> type.
evz : eval zz zz. ev_s : eval E V -> eval (ss E) (ss V).
prog : type.
halt : prog.   %% comment
op : exp -> prog -> prog.
conc : prog -> prog -> prog -> type.
conc_nil : conc halt C C.
conc_op : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
cc : {a : exp} {v : exp} eval a v -> prog -> type.   %% comment
comp_z : cc _ _ evz (op zz halt).
ccs : conc C1 (op zz halt) C -> cc _ _ D1 C1 -> cc _ _ (ev_s D1) C.
op1 : exp -> exp. eval/op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).
comp_op1 : conc C1 halt C -> cc _ _ D1 C1 -> cc _ _ (eval/op1 D1) C.
f2 : exp -> exp -> exp.
ev_f2 : eval E1 V1 -> eval E2 V2 -> eval (f2 E1 E2) (f2 V1 V2).
comp_f2 : conc C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev_f2 D1 D2) C.
ev1 : eval zz zz = evz. 