nn : type.
z : nn.
succ : nn -> nn.
two : nn = succ (succ (succ z)).
c : nn = succ z.
two2 : nn = z. add : nn -> nn = [a] succ (succ a).
dbl : nn -> nn = [x] succ (succ (add x)).
list : nn -> type.

vnil : list z. vc : nn -> list Nx -> list (succ Nx).
pair : list (succ (succ (succ two2))) = vc (succ (succ z)) (vc (succ z) (vc (succ (succ z)) vnil)).
tm : type.
ez : tm.
es : tm -> tm.
step : tm -> tm -> type.
evz : step ez ez.
evs : step E V -> step (es E) (es V).
instr : type. halt : instr.
push : tm -> instr -> instr.
app : instr -> instr -> instr -> type.

apn : app halt C C.
app/o : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
comp : step E V -> instr -> type.

ccz : comp evz (push ez halt).   %% comment
comp/s : app C1 (push ez halt) C -> comp D1 C1 -> comp (evs D1) C.
f1 : tm -> tm.
step/f1 : step E1 V1 -> step (f1 E1) (f1 V1).
comp_f1 : app C1 halt C -> comp D1 C1 -> comp (step/f1 D1) C.
t2 : tm -> tm -> tm.
step/t2 : step E1 V1 -> step E2 V2 -> step (t2 E1 E2) (t2 V2 V1).
comp/t2 : app C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (step/t2 D1 D2) C. op3 : tm -> tm -> tm -> tm.
step/op3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (op3 E1 E2 E3) (op3 V1 V2 V3).
comp/op3 : app C1 C2 A2 -> app A2 C3 C -> comp D3 C3 -> comp D2 C2 -> comp D1 C1 -> comp (step/op3 D1 D2 D3) C.
dv : step (es ez) (es ez) = evs evz.
