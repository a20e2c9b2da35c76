nat : type.
z : nat.
succ : nat -> nat.   %% comment
one : nat = z.
k : nat = z.
exp : type.   %% comment
lit : exp.
es : exp -> exp.
eval : exp -> exp -> type.   %% comment
evz : eval lit lit.
ev_s : eval E V -> eval (es E) (es V).
instr : type.
cnil : instr.
ins : exp -> instr -> instr.
app : instr -> instr -> instr -> type.   %% comment
app/n : app cnil C C.
apo : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
comp : {e : exp} {v : exp} eval e v -> instr -> type.
ccz : comp _ _ evz (ins lit cnil).
ccs : app C1 (ins lit cnil) C -> comp _ _ D1 C1 -> comp _ _ (ev_s D1) C.   %% comment
f1 : exp -> exp.
ev_f1 : eval E1 V1 -> eval (f1 E1) (f1 E1).
comp/f1 : unknownname C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (ev_f1 D1) C.
ev1 : eval (es lit) (es (es lit)) = ev_s evz.
cd : comp _ _ (ev_s evz) (ins lit (ins lit cnil)) = ccs (apo app/n) ccz.
def : nat = succ (succ (succ (succ z))).   %% comment
g : nat -> nat = [b] def.
h : nat -> nat = [w] z. f : nat -> nat -> nat = [a] [x] z.
