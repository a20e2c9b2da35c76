num : type.   %% comment
nz : num.
succ : num -> num.
tm : type.

zz : tm. ss : tm -> tm.
eval : tm -> tm -> type.
evz : eval zz zz.
eval/s : eval E V -> eval (ss E) (ss V).
code : type.
cnil : code.
ins : tm -> code -> code.
app : code -> code -> code -> type.
app_nil : app cnil C C.   %% comment
app/o : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3). cc : eval E V -> code -> type.
cc/z : cc evz (ins zz cnil).   %% comment
comp_s : app C1 (ins zz cnil) C -> cc D1 C1 -> cc (eval/s D1) C.
t1 : tm -> tm.
ev_t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
cc/t1 : app C1 cnil C -> cc D1 C1 -> cc (ev_t1 D1) C.
dv : eval (ss zz) (ss zz) = eval/s evz.
