%% random signature, 41 declarations
nat : type.
zero : nat.
succ : nat -> nat.
list : nat -> type. nil : list zero. vcons : {m : nat} nat -> list m -> list (succ m).
xs : list (succ zero) = vcons _ zero nil.
pair : list (succ (succ zero)) = vcons (succ zero) zero (vcons zero zero nil).
eql : list N -> list N -> type.
eqv/r : {n : nat} {w} eql w w.
e : eql (vcons _ (succ (succ zero)) (vcons _ (succ zero) nil)) (vcons _ (succ (succ zero)) (vcons _ (succ zero) nil)) = eqv/r _ _.
e2 : type.
ez : e2.   %% comment
ss : e2 -> e2.
eval : e2 -> e2 -> type.
evz : eval ez ez.
ev_s : eval E V -> eval (ss E) (ss V).
prog : type.
halt : prog.
push : e2 -> prog -> prog.
app : prog -> prog -> prog -> type.
app_nil : app halt C C.
app/o : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
compile : {a : e2} {v : e2} eval a v -> prog -> type.
comp_z : compile _ _ evz (push ez halt).
ccs : app C1 (push ez halt) C -> compile _ _ D1 C1 -> compile _ _ (ev_s D1) C.
f1 : e2 -> e2.
eval/f1 : eval E1 V1 -> eval (f1 E1) (f1 V1). comp_f1 : app C1 halt C -> compile _ _ D1 C1 -> compile _ _ (eval/f1 D1) C.
t2 : e2 -> e2 -> e2.
eval/t2 : eval E1 V1 -> eval E2 V2 -> eval (t2 E1 E2) (t2 V1 V2). comp_t2 : app C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (eval/t2 D1 D2) C.
run : eval ez ez = evz.

term : type.
fn : (term -> term) -> term.
ap : term -> term -> term.
size : term -> nat -> type. sz/a : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (succ N1).
sl : ({x : term} size x (succ zero) -> size (F x) N) -> size (fn F) (succ N).   %% comment
ex_t : term = fn ([v] ap v v).
sz1 : size ex_t (succ (succ (succ zero))) = sl ([v] [k] sz/a k k).
