peano : type. zero : peano. succ : peano -> peano. m : peano = succ (succ (succ zero)).
three : peano = succ (succ zero).
exp : type.
abs : (exp -> exp) -> exp.
apply : exp -> exp -> exp.
sz : exp -> peano -> type.
sa : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (succ N1).
sz/lam : ({y} sz y (succ zero) -> sz (F y) N) -> sz (abs F) (succ N).
sz1 : sz (abs ([y] apply y y)) (succ (succ (succ zero))) = sz/lam ([y] [h] sa h h).
idt : exp = abs ([y] y).
sz1'2 : sz idt (succ (succ zero)) = sz/lam ([y] [h] h). red : exp -> exp -> type.
beta/b : red (apply (abs F) E) (F E).

rd : red (apply (abs ([y] y)) (abs ([q] q))) (abs ([q] q)) = beta/b.
tag : peano -> type.
mk : {x : peano} tag x.
use : {y} tag y -> type.
used : use _ (mk (succ (succ (succ zero)))).
unit : type.
red2 : unit -> unit.   %% comment
mk2 : unit.

red3 : peano -> unit.
unit2 : type.
leaf : unit2.
red4 : peano -> peano -> unit2.
k : unit = mk2.
f : unit2 -> peano = [a] succ zero.
k2 : unit -> unit = [b] k.
