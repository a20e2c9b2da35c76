nn : type.
zero : nn.
suc : nn -> nn.
c : nn = suc (suc (suc (suc zero))).
c2 : nn = zero. c3 : nn = suc (suc c2).
list : nn -> type.
nil : list zero.
cons : nn -> list N -> list (suc N).
w : list (suc c2) = cons (suc (suc zero)) nil.
w2 : list c3 = cons (suc (suc zero)) (cons (suc c2) nil).
eql : {n : nn} list n -> list n -> type.
eql/refl : eql _ V V.
ev : eql _ (cons c2 (cons (suc zero) nil)) (cons c2 (cons (suc zero) nil)) = eql/refl.
term : type.
lam : (term -> term) -> term.

at : term -> term -> term.
sz : term -> nn -> type. sz/ap : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (suc N1).
sz/l : ({x : term} sz x (suc zero) -> sz (F x) N) -> sz (lam F) (suc N).
ex : sz (lam ([v] v)) (suc (suc c2)) = sz/l ([v] [k] k).
id : nn -> nn -> type.
rf : id N N.
q : id c (suc (suc (suc (suc zero)))) = rf.
q2 : id (suc zero) (suc c2) = rf.   %% comment
is : nn -> type.
pp : is (suc zero).
pd : is (suc zero) = pp. 