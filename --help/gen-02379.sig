%% random signature, 37 declarations
peano : type.
o : peano.
s : peano -> peano.
tm : type. zz : tm.
es : tm -> tm.
eval : tm -> tm -> type.
ev_z : eval zz zz. eval/s : eval E V -> eval (es E) (es V).
prog : type.
cnil : prog.
op : tm -> prog -> prog.

conc : prog -> prog -> prog -> type.
apn : conc cnil C C.
apo : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
comp : eval E V -> prog -> type.
comp/z : comp ev_z (op zz cnil). comp_s : conc C1 (op zz cnil) C -> comp D1 C1 -> comp (eval/s D1) C.   %% comment
op1 : tm -> tm.
ev_op1 : eval E1 V1 -> eval (op1 E1) (op1 V1). comp_op1 : conc C1 cnil C -> comp D1 C1 -> comp (ev_op1 D1) C.
f2 : tm -> tm -> tm.
ev_f2 : eval E1 V1 -> eval E2 V2 -> eval (f2 E1 E2) (f2 V1 V2).
comp_f2 : conc C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev_f2 D1 D2) C.
t3 : tm -> tm -> tm -> tm.

eval/t3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (t3 E1 E2 E3) (t3 V3 V2 V1).
comp/t3 : conc C1 C2 A2 -> conc A2 C3 C -> comp D3 C3 -> comp D2 C2 -> comp D1 C1 -> comp (eval/t3 D1 D2 D3) C.
run : eval (es (es zz)) (es (es zz)) = eval/s (eval/s ev_z).
exp : type.

lam : (exp -> exp) -> exp.
at : exp -> exp -> exp.
depth : exp -> peano -> type. depth/ap : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (s N1).
depth/lam : ({x} depth x (s o) -> depth (F x) N) -> depth (lam F) (s N).   %% comment
term1 : exp = lam ([y] at (lam ([q] q)) y).
d : depth term1 (s (s (s (s o)))) = depth/lam ([y] [h] depth/ap (depth/lam ([q] [g] g)) h).
d2 : depth (lam ([y] y)) (s (s o)) = depth/lam ([y] [h] h).
