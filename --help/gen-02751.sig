nn : type.
o : nn. s : nn -> nn.
sum : nn -> nn -> nn -> type.
pz : {n : nn} sum o n n. sum/s : {m : nn} {n : nn} {p : nn} sum m n p -> sum (s m) n (s p).
pf : sum (s (s o)) o (s (s o)) = sum/s _ _ _ (sum/s _ _ _ (pz _)).
tm : type.
lit : tm. ss : tm -> tm.
eval : tm -> tm -> type.
evz : eval lit lit.
ev_s : eval E V -> eval (ss E) (ss V).
code : type.
halt : code.
ins : tm -> code -> code.
app : code -> code -> code -> type.
apn : app halt C C.
apo : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3). cc : {a : tm} {v : tm} eval a v -> code -> type.
comp_z : cc _ _ evz (ins lit halt).
ccs : app C1 (ins lit halt) C -> cc _ _ D1 C1 -> cc _ _ (ev_s D1) C.
t1 : tm -> tm.
ev_t1 : eval E1 V1 -> eval (t1 E1) (t1 V1). cc/t1 : app C1 halt C -> cc _ _ D1 C1 -> cc _ _ (ev_t1 D1) C.

op2 : tm -> tm -> tm.
ev_op2 : eval E1 V1 -> eval E2 V2 -> eval (op2 E1 E2) (op2 V1 V2).
comp_op2 : app C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev_op2 D1 D2) C.

t3 : tm -> tm -> tm -> tm.

ev_t3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (t3 E1 E2 E3) (t3 V1 V2 V3).
comp_t3 : app C1 C2 A2 -> app A2 C3 C -> cc _ _ D3 C3 -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev_t3 D1 D2 D3) C.   %% comment
run : eval (ss (ss lit)) (ss (ss lit)) = ev_s (ev_s evz).
lab : nn -> type.
lbl : {x : nn} lab x.

holds : {m} lab m -> type.
used : holds _ (lbl (s o)).
unsolved : lab _.

impl : nn -> type.
wd : impl N = wd.
