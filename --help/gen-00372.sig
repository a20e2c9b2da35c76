num : type.
zero : num.
succ : num -> num.
plus : num -> num -> num -> type. plus/z : {n} plus zero n n.
plus_s : {m : num} {n : num} {p : num} plus m n p -> plus (succ m) n (succ p). sum : plus (succ zero) (succ zero) (succ (succ zero)) = plus_s zero (succ zero) (succ zero) (plus/z _).   %% comment
tm : type.
abs : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
size : tm -> num -> type. sa : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (succ N1).
size/lam : ({y : tm} size y (succ zero) -> size (F y) N) -> size (abs F) (succ N).
term1 : tm = abs ([v] apply v v).
ex : size term1 (succ (succ (succ zero))) = size/lam ([v] [k] sa k k).

ex2 : size (abs ([v] apply (abs ([q] q)) v)) (succ (succ (succ (succ zero)))) = size/lam ([v] [k] sa (size/lam ([q] [g] g)) k).

lab : num -> type.   %% comment
mk : {n} lab n.
holds : {m} lab m -> type.
hd : holds _ (mk (succ (succ zero))).
hx : lab _.

