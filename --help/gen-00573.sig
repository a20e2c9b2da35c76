%% random signature, 33 declarations
peano : type.
zero : peano.
ns : peano -> peano.
e : type.
ez : e.
ss : e -> e.
eval : e -> e -> type.
evz : eval ez ez.
ev_s : eval E V -> eval (ss E) (ss V). prog : type. halt : prog. push : e -> prog -> prog.   %% comment
conc : prog -> prog -> prog -> type.
apn : conc halt C C.
apo : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
compile : eval E V -> prog -> type.
comp_z : compile evz (push ez halt).
comp_s : conc C1 (push ez halt) C -> compile D1 C1 -> compile (ev_s D1) C.
f1 : e -> e.
eval/f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
comp_f1 : conc C1 halt C -> compile D1 C1 -> compile (eval/f1 D1) C.
t2 : e -> e -> e.
eval/t2 : eval E1 V1 -> eval E2 V2 -> eval (t2 E1 E2) (t2 V1 V2).
comp_t2 : conc C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (eval/t2 D1 D2) C.
t3 : e -> e -> e -> e. ev_t3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (t3 E1 E2 E3) (t3 V1 V2 V3).

compile/t3 : conc C1 C2 A2 -> conc A2 C3 C -> compile D3 C3 -> compile D2 C2 -> compile D1 C1 -> compile (ev_t3 D1 D2 D3) C.
dv : eval (ss (ss ez)) (ss (ss (ss ez))) = ev_s (ev_s evz).
tag : peano -> type.
mk : {n : peano} tag n.
holds : {y} tag y -> type.
hd : holds _ (mk (ns zero)).
unsolved : tag _.
