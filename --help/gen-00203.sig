nn : type.
zero : nn.
suc : nn -> nn.
three : nn = zero.
k : nn = suc three.
inc : nn -> nn = [v] suc (suc (suc v)).
stream : cotype. sc : nn -> stream -> stream. ones : stream = sc (suc zero) ones.
ones2 : stream = sc k odds.
odds : stream = ones2.
tm : type.
zz : tm.
inc2 : tm -> tm.
eval : tm -> tm -> type.
ev_z : eval zz zz.
evs : eval E V -> eval (inc2 E) (inc2 V).   %% comment
prog : type.
done : prog.
push : tm -> prog -> prog.
app : prog -> prog -> prog -> type.
app/n : app done C C.
app/o : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
compile : eval E V -> prog -> type.
comp_z : compile ev_z (push zz done).
ccs : app C1 (push zz done) C -> compile D1 C1 -> compile (evs D1) C.
f1 : tm -> tm.   %% comment
ev_f1 : eval E1 V1 -> eval (f1 E1) (f1 E1).
compile/f1 : app C1 done C -> compile D1 C1 -> compile (ev_f1 D1) C.
ev1 : eval (inc2 zz) (inc2 zz) = evs ev_z.
id : nn -> nn -> type.

rf : {n : nn} id n n. e : id (suc k) (suc (suc three)) = rf _.
e2 : id k (suc zero) = rf (suc zero).

is : nn -> type. pp : is (suc (suc (suc three))).
pq : is (suc (suc (suc zero))) = pp.
