num : type.
nz : num.
succ : num -> num.
c : num = succ (succ (succ (succ nz))).
three : num = c.
term : type.
abs : (term -> term) -> term.
apply : term -> term -> term.
sz : term -> num -> type. sa : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (succ N1).
sz/l : ({y} sz y (succ nz) -> sz (F y) N) -> sz (abs F) (succ N).   %% comment
d : sz (abs ([v] abs ([w] v))) (succ (succ (succ nz))) = sz/l ([v] [h] sz/l ([w] [g] h)).
eq : num -> num -> type.

eq/refl : {m : num} eq m m.

e : eq (succ (succ (succ nz))) (succ (succ (succ nz))) = eq/refl _. eq1 : eq (succ (succ (succ nz))) (succ (succ (succ nz))) = eq/refl _.
