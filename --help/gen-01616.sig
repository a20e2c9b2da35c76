nat : type.
zero : nat.   %% comment
succ : nat -> nat. sum : nat -> nat -> nat -> type. sum_z : {n : nat} sum zero n n.
ps : {m : nat} {n : nat} {p : nat} sum m n p -> sum (succ m) n (succ p). pf : sum zero (succ (succ zero)) (succ (succ zero)) = sum_z _.
one+one : sum (succ (succ (succ zero))) (succ (succ zero)) (succ (succ (succ (succ (succ zero))))) = ps _ _ _ (ps (succ zero) (succ (succ zero)) (succ (succ (succ zero))) (ps _ _ _ (sum_z _))).
twice : nat -> nat -> type.   %% comment
twice/i : sum N N M -> twice N M.
dd : twice (succ (succ zero)) (succ (succ (succ (succ zero)))) = twice/i (ps _ _ _ (ps _ _ _ (sum_z _))).
term : type.
lam : (term -> term) -> term.
apply : term -> term -> term.
sz : term -> nat -> type.

sa : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (succ N1). sl : ({y} sz y (succ zero) -> sz (F y) N) -> sz (lam F) (succ N).
idt : term = lam ([v] apply v v).
d : sz idt (succ (succ zero)) = sl ([v] [k] sa k k).
