%% random signature, 19 declarations
nat : type.
nz : nat.
succ : nat -> nat.
list : nat -> type.   %% comment
nil : list nz. vcons : nat -> list N -> list (succ N).

pair : list (succ nz) = vcons (succ (succ nz)) nil.
v : list (succ nz) = vcons nz nil.
append : {i : nat} {n : nat} {k : nat} list i -> list n -> list k -> type.
append/nil : append nz N N nil V V.
ac : append M N P V W U -> append (succ M) N (succ P) (vcons X V) W (vcons X U).
cat1 : append _ _ _ (vcons (succ (succ nz)) (vcons (succ nz) nil)) nil (vcons (succ (succ nz)) (vcons (succ nz) nil)) = ac (ac append/nil).
exp : type.
abs : (exp -> exp) -> exp.
at : exp -> exp -> exp.
sz : exp -> nat -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (succ N1).
sz/l : ({y : exp} sz y (succ nz) -> sz (F y) N) -> sz (abs F) (succ N).
sz1 : sz (abs ([y] abs ([w] y))) (succ (succ (succ nz))) = sz/l ([y] [k] sz/l ([w] [g] k)).
