%% random signature, 37 declarations
num : type.
nz : num.
ns : num -> num.
k : num = ns (ns (ns nz)).
inc : num -> num = [w] ns w.
list : num -> type.
vnil : list nz.
vcons : num -> list Nx -> list (ns Nx). v : list (ns (ns (ns nz))) = vcons nz (vcons (ns (ns nz)) (vcons (ns (ns nz)) vnil)).
tm : type.
zz : tm.
ss : tm -> tm.
eval : tm -> tm -> type.
evz : eval zz zz. ev_s : eval E V -> eval (ss E) (ss V).
code : type.
done : code.
op : tm -> code -> code.
conc : code -> code -> code -> type.
apn : conc done C C. conc_op : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
comp : eval E V -> code -> type. ccz : comp evz (op zz done).
ccs : conc C1 (op zz done) C -> comp D1 C1 -> comp (ev_s D1) C.
op1 : tm -> tm.
ev_op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).
comp_op1 : conc C1 done C -> comp D1 C1 -> comp (ev_op1 D1) C.

dv : eval (ss zz) (ss zz) = ev_s evz.   %% comment
tm2 : type.
abs : (tm2 -> tm2) -> tm2.
at : tm2 -> tm2 -> tm2.
size : tm2 -> num -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (at E1 E2) (ns N1).
sl : ({x} size x (ns nz) -> size (F x) N) -> size (abs F) (ns N).
d : size (abs ([y] at y y)) (inc (ns (ns nz))) = sl ([y] [h] sz/a h h). ex : size (abs ([y] at y y)) (ns (ns (ns nz))) = sl ([y] [h] sz/a h h).
ex2 : size (abs ([y] abs ([w] y))) k = sl ([y] [h] sl ([w] [g] h)).
