nat : type.
o : nat.
succ : nat -> nat.
exp : type.
zz : exp.
ss : exp -> exp.
eval : exp -> exp -> type.
evz : eval zz zz.
eval/s : eval E V -> eval (ss E) (ss V).
instr : type.
halt : instr.
push : exp -> instr -> instr.
app : instr -> instr -> instr -> type.
app_nil : app halt C C.
apo : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
cc : {a : exp} {b : exp} eval a b -> instr -> type. comp_z : cc _ _ evz (push zz halt).   %% comment
comp_s : app C1 (push zz halt) C -> cc _ _ D1 C1 -> cc _ _ (eval/s D1) C.
t1 : exp -> exp.
eval/t1 : eval E1 V1 -> eval (t1 E1) (t1 V1). cc/t1 : app C1 halt C -> cc _ _ D1 C1 -> cc _ _ (eval/t1 D1) C.
run : eval (ss (ss zz)) (ss (ss zz)) = eval/s (eval/s evz).
term : type.
abs : (term -> term) -> term.
ap : term -> term -> term.
sz : term -> nat -> type.   %% comment
sa : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (succ N1).
sl : ({x} sz x (succ o) -> sz (F x) N) -> sz (abs F) (succ N).
idt : term = abs ([y] abs ([w] y)).
sz1 : sz idt (succ (succ (succ o))) = sl ([y] [k] sl ([w] [g] k)).
