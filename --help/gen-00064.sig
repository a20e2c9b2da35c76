%% random signature, 30 declarations
nn : type. o : nn.

s : nn -> nn. three : nn = s (s (s (s o))).
sum : nn -> nn -> nn -> type.
sum/z : sum o N N.
sum/s : sum M' N P -> sum (s M') N (s P).
d : sum o (s (s o)) (s (s o)) = sum/z.
tm : type.
lit : tm.
inc : tm -> tm.
eval : tm -> tm -> type.
evz : eval lit lit.
ev_s : eval E V -> eval (inc E) (inc V).
prog : type.
done : prog.
op : tm -> prog -> prog.
conc : prog -> prog -> prog -> type.
conc_nil : conc done C C.
conc_op : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
cc : eval E V -> prog -> type.
comp_z : cc evz (op lit done). cc/s : conc C1 (op lit done) C -> cc D1 C1 -> cc (ev_s D1) C.
f1 : tm -> tm.
ev_f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
comp_f1 : conc C1 done C -> cc D1 C1 -> cc (ev_f1 D1) C.
ev1 : eval lit lit = evz.
g : nn -> nn = [y] s o.
g2 : nn -> nn -> nn = [w] [b] g o.
f : nn = s o.
