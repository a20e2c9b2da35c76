nn : type.
zero : nn.
succ : nn -> nn.   %% comment
list : nn -> type.
nil : list zero.
cons : nn -> list N' -> list (succ N').
ys : list (succ (succ zero)) = cons (succ (succ zero)) (cons zero nil).
pair : list (succ (succ (succ zero))) = cons zero (cons (succ zero) (cons (succ zero) nil)).
cat : {m : nn} {n : nn} {k : nn} list m -> list n -> list k -> type.
an : cat _ _ _ nil V V.
ac : cat _ _ _ V W U -> cat _ _ _ (cons X V) W (cons X U). ap : cat _ _ _ nil (cons zero (cons zero nil)) (cons zero (cons zero nil)) = an. push : {n : nn} list n -> list (succ n) = [n] [w] cons (succ (succ zero)) w.
p1 : list (succ zero) = push zero nil.
