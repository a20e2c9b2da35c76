%% random signature, 19 declarations
nat : type.
z : nat.
succ : nat -> nat.

three : nat = z.
three2 : nat = succ (succ (succ z)).
term : type.
abs : (term -> term) -> term. at : term -> term -> term.
sz : term -> nat -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (succ N1). sl : ({y : term} sz y (succ z) -> sz (F y) N) -> sz (abs F) (succ N).
idt : term = abs ([y] y).
d : sz idt (succ (succ z)) = sl ([y] [k] k).
eq : nat -> nat -> type.
rf : {n : nat} eq n n.
pf : eq z three = rf three.
pred : nat -> type.   %% comment
pc : pred (succ (succ (succ z))).
pd : pred three2 = pc.
