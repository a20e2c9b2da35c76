num : type.

zero : num.
succ : num -> num.
list : num -> type.
nil : list zero.
cons : num -> list N -> list (succ N).
pair : list (succ (succ (succ zero))) = cons (succ zero) (cons (succ (succ zero)) (cons (succ zero) nil)).
eqv : {n : num} list n -> list n -> type.
eqv/r : {n : num} {w} eqv n w w.
ev : eqv _ (cons (succ (succ zero)) nil) (cons zero nil) = eqv/r _ _.
grow : {n : num} list n -> list (succ n) = [n] [w] cons (succ zero) w.
p1 : list (succ (succ zero)) = grow (succ zero) (cons (succ (succ zero)) nil).
