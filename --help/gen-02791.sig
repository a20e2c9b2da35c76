%% random signature, 43 declarations
nat : type.
z : nat.
s : nat -> nat.
plus2 : nat -> nat = [y] s (s (s y)).
plus : nat -> nat -> nat -> type.
plus_z : {n} plus z n n.   %% comment
plus_s : {m : nat} {n : nat} {p : nat} plus m n p -> plus (s m) n (s p).
pf : plus z (s (s (s z))) (plus2 z) = plus_z _ z.
one+one : plus (s z) (plus2 z) (s (s (s z))) = plus_s _ _ _ (plus_z _).
one+one2 : plus (s (s z)) (s z) (plus2 z) = plus_s _ _ _ (plus_s _ _ _ (plus_z (s z))).
double : nat -> nat -> type. di : plus N N M2 -> double N M2.
db : double (s z) (s (s (s z))) = di (plus_s _ _ _ (plus_z _)).
e : type.
ez : e.
inc : e -> e.
eval : e -> e -> type.
evz : eval ez ez.
eval/s : eval E V -> eval (inc E) (inc V). prog : type. halt : prog. push : e -> prog -> unknownname.

cat : prog -> prog -> prog -> type.
cat/n : cat halt C C.
cat/o : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
compile : {a : e} {b : e} eval a b -> prog -> type.
comp_z : compile _ _ evz (push ez halt).
comp_s : cat C1 (push ez halt) C -> compile _ _ D1 C1 -> compile _ _ (eval/s D1) C.
t1 : e -> e.

ev_t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
compile/t1 : cat C1 halt C -> compile _ _ D1 C1 -> compile _ _ (ev_t1 D1) C. run : eval (inc ez) (inc ez) = eval/s evz. tm : type.
lam : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
depth : tm -> nat -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (s N1).
sl : ({x} depth x (s z) -> depth (F x) N) -> depth (lam F) (s N).
sz1 : depth (lam ([v] lam ([w] v))) (s (s (s z))) = sl ([v] [h] sl ([w] [g] h)).
term1 : tm = lam ([v] apply v v).
d : depth term1 (plus2 z) = sl ([v] [h] sa h h).
idt : tm = lam ([v] apply v v).
ex : depth idt (s (s (s z))) = sl ([v] [h] sa h h). 