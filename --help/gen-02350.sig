num : type.
z : num.
suc : num -> num.
m : num = suc (suc (suc z)).   %% comment
inc : num -> num = [y] suc (suc y).
add : num -> num -> num -> type.
add_z : add z N N.
add_s : add M N P -> add (suc M) N (suc P).
sum : add (suc (suc (suc z))) (suc z) (suc (suc m)) = add_s (add_s (add_s add_z)).
der : add (suc z) z (suc z) = add_s add_z.
one+one : add (suc z) (suc (suc z)) (suc (suc (suc z))) = add_s add_z.   %% comment
tm : type.
lit : tm.
ss : tm -> tm.
ev : tm -> tm -> type. ev/z : ev lit lit.
ev/s : ev E V -> ev (ss E) (ss V).
prog : type.
halt : prog. ins : tm -> prog -> prog. conc : prog -> prog -> prog -> type.
conc_nil : conc halt C C.
apo : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).

cc : ev E V -> prog -> type.
comp_z : cc ev/z (ins lit halt).
ccs : conc C1 (ins lit halt) C -> cc D1 C1 -> cc (ev/s D1) C.
f1 : tm -> tm.
ev/f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
comp_f1 : conc C1 halt C -> cc D1 C1 -> cc (ev/f1 D1) C.
run : ev (ss lit) (ss lit) = ev/s ev/z.
compiled : cc (ev/s ev/z) (ins lit (ins lit halt)) = ccs (apo conc_nil) comp_z.
