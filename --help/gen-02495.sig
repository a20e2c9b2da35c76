peano : type.

nz : peano.
succ : peano -> peano. two : peano = succ (succ nz).
m : peano = nz.
inc : peano -> peano = [w] succ (succ (succ w)). inc2 : peano -> peano = [y] succ (succ y).
exp : type.
lit : exp.
ss : exp -> exp.
ev : exp { exp -> type.
ev_z : ev lit lit.   %% comment
ev/s : ev E V -> ev (ss E) (ss V).

code : type.
cnil : code. ins : exp -> code -> code.
app : code -> code -> code -> type.

app_nil : app cnil C C.
apo : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).

comp : ev E V -> code -> type. comp_z : comp ev_z (ins lit cnil).
comp/s : app C1 (ins lit cnil) C -> comp D1 C1 -> comp (ev/s D1) C.
f1 : exp -> exp.
ev/f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
comp/f1 : app C1 cnil C -> comp D1 C1 -> comp (ev/f1 D1) C.   %% comment
op2 : exp -> exp -> exp.
ev_op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V2 V1).
comp/op2 : app C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev_op2 D1 D2) C.
dv : ev (ss (ss lit)) (ss (ss (ss lit))) = ev/s (ev/s ev_z). same : peano -> peano -> type.
refl : {n : peano} same n n.
pf : same (succ (succ (succ (succ nz)))) (succ (succ (succ (succ nz)))) = refl _.
q : same (succ (succ (succ (succ nz)))) (succ (succ two)) = refl (succ (succ (succ (succ m)))).
eq1 : same (succ nz) (succ m) = refl _.
h : peano -> peano = [y] succ nz.
h2 : peano -> peano = [x] x.
def : peano -> peano = [b] succ (h b) nz.
