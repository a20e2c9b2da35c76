nat : type.
o : nat.
s : nat -> nat.
one : nat = s (s o).
m : nat = s (s (s (s o))).   %% comment
plus2 : nat -> nat = [x] s (s x).
inc : nat -> nat = [x] s (s (s x)).

term : type.
fn : (term -> term) -> term.
apply : term -> term -> term.
depth : term -> nat -> type.
sz/a : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (s N1).
sz/l : ({y : term} depth y (s o) -> depth (F y) N) -> depth (fn F) (s N).
sz1 : depth (fn ([y] fn ([w] y))) (s (s (s o))) = sz/l ([y] [h] sz/l ([w] [g] h)).
term1 : term = fn ([y] y).
sz1'2 : depth term1 one = sz/l ([y] [h] h).
idt : term = fn ([v] apply v v).
sz1'3 : depth idt (s one) = sz/l ([v] [h] sz/a h h).
id : nat -> nat -> type.
rf : {n : nat} id n n.
pf : id (s (s one)) (s (s (s (s o)))) = rf (s (s (s (s o)))).
eq1 : id (s (s (s (s o)))) (s (s (s (s o)))) = rf m.
pf2 : id o o = rf o.
