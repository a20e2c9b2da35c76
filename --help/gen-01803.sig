%% random signature, 36 declarations
nn : type.
o : nn.
ns : nn -> nn.   %% comment
three : nn = ns (ns (ns (ns o))). exp : type.
zz : exp.
inc : exp -> exp.
eval : exp -> exp -> type.

ev_z : eval zz zz. eval/s : eval E V -> eval (inc E) (inc V).
prog : type.
done : prog.
push : exp -> prog -> prog. conc : prog -> prog -> prog -> type.
conc/n : conc done C C.
conc_op : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3). comp : eval E V -> prog -> type.
comp_z : comp ev_z (push zz done).
comp/s : conc C1 (push zz done) C -> comp D1 C1 -> comp (eval/s D1) C.
t1 : exp -> exp. eval/t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
comp/t1 : conc C1 done C -> comp D1 C1 -> comp (eval/t1 D1) C. f2 : exp -> exp -> exp.
eval/f2 : eval E1 V1 -> eval E2 V2 -> eval (f2 E1 E2) (f2 V1 V2).
comp/f2 : conc C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (eval/f2 D1 D2) C.
f3 : exp -> exp -> exp -> exp.
ev_f3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (f3 E1 E2 E3) (f3 V3 V2 V1).
comp/f3 : conc C1 C2 A2 -> conc A2 C3 C -> comp D3 C3 -> comp D2 C2 -> comp D1 C1 -> comp (ev_f3 D1 D2 D3) C.
ev1 : eval (inc (inc zz)) (inc (inc zz)) = eval/s (eval/s ev_z).   %% comment
exp2 : type.
abs : (exp2 -> exp2) -> exp2.
at : exp2 -> exp2 -> exp2.
depth : exp2 -> nn -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (ns N1).
sz/l : ({x : exp2} depth x (ns o) -> depth (F x) N) -> depth (abs F) (ns N).
ex : depth (abs ([y] at (abs ([q] q)) y)) three = sz/l ([y] [k] depth/ap (sz/l ([q] [g] g)) k).
