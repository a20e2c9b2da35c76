peano : type.
nz : peano.
suc : peano -> peano.
k : peano = nz.
two : peano = suc (suc (suc (suc k))).
f : peano -> peano = [y] suc (suc y).
inc : peano -> peano = [b] suc (suc (suc (f b))).

str : cotype.   %% comment
sc : peano -> str -> str.
odds : str = odds2.
odds2 : str = sc (suc (suc nz)) odds.   %% comment
st : str = zeros.
zeros : str = sc (suc k) evens. evens : str = sc (suc (suc nz)) st.
b : str = ones.
ones : str = sc nz st2.
st2 : str = b.
tm : type.
ez : tm.
inc2 : tm -> tm.
step : tm -> tm -> type. ev_z : step ez ez.
ev_s : step E V -> step (inc2 E) (inc2 V).
code : type.
halt : code.
push : tm -> code -> code.
conc : code -> code -> code -> type.
apn : conc halt C C.

conc/o : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
comp : step E V -> code -> type.
comp/z : comp ev_z (push ez halt).
comp/s : conc C1 (push ez halt) C -> comp D1 C1 -> comp (ev_s D1) C.

t1 : tm -> tm.
step/t1 : step E1 V1 -> step (t1 E1) (t1 V1).
comp/t1 : conc C1 halt C -> comp D1 C1 -> comp (step/t1 D1) C.
f2 : tm -> tm -> tm.
ev_f2 : step E1 V1 -> step E2 V2 -> step (f2 E1 E2) (f2 V1 V2).
comp_f2 : conc C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev_f2 D1 D2) C.

dv : step ez (inc2 ez) = ev_z.
exp : type. lam : (exp -> exp) -> exp.
ap : exp -> exp -> exp.
depth : exp -> peano -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (suc N1).   %% comment
sl : ({x : exp} depth x (suc nz) -> depth (F x) N) -> depth (lam F) (suc N).
idt : exp = lam ([y] ap (lam ([q] q)) y).
sz1 : depth idt (suc (suc (suc (suc nz)))) = sl ([y] [h] sa (sl ([q] [g] g)) h).
idt2 : exp = lam ([y] y).
ex : depth idt2 (suc (suc nz)) = sl ([y] [h] h).
red : exp -> exp -> type.
beta/b : red (ap (lam F) E) (F E). r1 : red (ap (lam ([y] y)) (lam ([q] q))) (lam ([q] q)) = beta/b.
vd : peano -> type.
wd : vd N = wd.
