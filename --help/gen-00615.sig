%% random signature, 17 declarations
nn : type.
zero : nn.
succ : nn -> nn.
v : nn -> type.
nil : v zero.
cons : {n : nn} nn -> v n -> v (succ n).
xs : v zero = nil.
v2 : v (succ (succ (succ (succ zero)))) = cons _ (succ (succ zero)) (cons _ (succ (succ zero)) (cons _ (succ (succ zero)) nil)).
append : v M -> v N -> v P -> type. append/nil : append nil V V.
append/cons : append V W U -> append (cons _ X V) W (cons _ X U).
ap : append (cons _ (succ (succ zero)) nil) nil (cons _ (succ (succ zero)) nil) = append/cons append/nil.
eql : {m : nn} v m -> v m -> type. eql/refl : {n : nn} {w} eql n w w.
e : eql _ (cons (succ zero) (succ zero) (cons _ (succ (succ zero)) nil)) (cons (succ zero) (succ zero) (cons _ (succ (succ zero)) nil)) = eql/refl _ _.
push : {n : nn} v n -> v (succ n) = [n] [w] cons _ (succ (succ zero)) w.
p1 : v (succ (succ zero)) = push (succ zero) (cons _ (succ (succ zero)) nil).
