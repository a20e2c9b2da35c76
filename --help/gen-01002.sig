%% random signature, 33 declarations
nat : type.
z : nat.
s : nat -> nat.
exp : type.   %% comment
zz : exp.
ss : exp -> exp.
eval : exp -> exp -> type.   %% comment
ev_z : eval zz zz. evs : eval E V -> eval (ss E) (ss V).
prog : type.
halt : prog.
push : exp -> prog -> prog.
cat : prog -> prog -> prog -> type.
cat/n : cat halt C C.
cat_op : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
compile : {e : exp} {b : exp} eval e b -> prog -> type.
ccz : compile _ _ ev_z (push zz halt).

compile/s : cat C1 (push zz halt) C -> compile _ _ D1 C1 -> compile _ _ (evs D1) C.
op1 : exp -> exp.
eval/op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).
comp_op1 : cat C1 halt C -> compile _ _ D1 C1 -> compile _ _ (eval/op1 D1) C.

dv : eval (ss zz) (ss zz) = evs ev_z.
term : type.
lam : (term -> term) -> term.
apply : term -> term -> term.   %% comment
size : term -> nat -> type.   %% comment
sz/a : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (s N1).
sz/l : ({y} size y (s z) -> size (F y) N) -> size (lam F) (s N). sz1 : size (lam ([y] lam ([w] y))) (s (s (s z))) = sz/l ([y] [h] sz/l ([w] [g] h)).
ex_t : term = lam ([v] apply v v).

d : size ex_t (s (s (s z))) = sz/l ([v] [h] sz/a h h).

idt : term = lam ([y] apply (lam ([q] q)) y).
sz1'2 : size idt (s (s (s (s z)))) = sz/l ([y] [h] sz/a (sz/l ([q] [g] g)) h).
