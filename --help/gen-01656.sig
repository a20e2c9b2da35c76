nat : type.
nz : nat.
ns : nat -> nat.
three : nat = ns nz.
two : nat = ns (ns (ns three)).
two2 : nat = ns (ns (ns nz)).
inc : nat -> nat = [a] ns (ns a).
e : type.   %% comment
ez : e.
ss : e -> e. eval : e -> e -> type.
evz : eval ez ez.
eval/s : eval E V -> eval (ss E) (ss V).
code : type.
halt : code.

push : e -> code -> code.
app : code -> code -> code -> type.
apn : app halt C C.
app/o : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
comp : eval E V -> code -> type.
ccz : comp evz (push ez halt).   %% comment
ccs : app C1 (push ez halt) C -> comp D1 C1 -> comp (eval/s D1) C.
t1 : e -> e.
eval/t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
comp_t1 : app C1 halt C -> comp D1 C1 -> comp (eval/t1 D1) C.
dv : eval (ss (ss ez)) (ss (ss ez)) = eval/s (eval/s evz).
eq : nat -> nat -> type.
rf : {n : nat} eq n n.
q : eq nz nz = rf _.
q2 : eq nz nz = rf _.
eq1 : eq (ns (ns (ns nz))) (ns (ns (ns nz))) = rf _.   %% comment
