num : type.
z : num.
succ : num -> num.
add : num -> num -> num -> type.
add_z : {n : num} add z n n. add_s : {m : num} {n : num} {p : num} add m n p -> add (succ m) n (succ p). d : add (succ z) (succ (succ z)) (succ (succ (succ (succ z)))) = add_s z (succ (succ z)) (succ (succ z)) (add_z _).
pf : add (succ (succ (succ z))) z (succ (succ (succ z))) = add_s _ _ _ (add_s _ _ _ (add_s _ _ _ (add_z _))) z.
twice : num -> num -> type.
twice/i : add N N M -> twice N M.
d2 : twice (succ (succ (succ z))) (succ (succ (succ (succ (succ (succ z)))))) = twice/i (add_s _ _ _ (add_s _ _ _ (add_s _ _ _ (add_z (succ (succ (succ z))))))).
term : type.
abs : (term -> term) -> term.
ap : term -> term -> term.
size : term -> num -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (succ N1).
sl : ({y} size y (succ z) -> size (F y) N) -> size (abs F) (succ N).
sz1 : size (abs ([v] abs ([w] v))) (succ (succ (succ z))) = sl ([v] [k] sl ([w] [g] k)).
ex : size (abs ([y] ap y y)) (succ (succ z)) = sl ([y] [k] sz/a k k).
ex_t : term = abs ([v] v).
d3 : size ex_t (succ (succ z)) = sl ([v] [k] k).
