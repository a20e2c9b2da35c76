%% random signature, 20 declarations
num : type.
z : num.
suc : num -> num.
one : num = z.
three : num = suc (suc z).
m : num = suc (suc (suc z)).
add : num -> num = [b] suc b.
plus2 : num -> num = [a] suc (suc a).   %% comment
v : num -> type.
vnil : v z.
cons : num -> v N -> v (suc N). ys : v one = vnil. pair : v (suc three) = cons one (cons (suc z) (cons one vnil)).
append : {i : num} {n : num} {k : num} v i -> v n -> v k -> type.   %% comment
append/nil : append _ _ _ vnil V V.
cat/c : append _ _ _ V W U -> append _ _ _ (cons X V) W (cons X U).
cat1 : append (suc (suc z)) one (suc (suc one)) (cons z (cons (suc (suc z)) vnil)) vnil (cons z (cons (suc (suc z)) vnil)) = cat/c (cat/c append/nil).
same : {n : num} v n -> v n -> type.
eqv/r : same _ V V.

eq1 : same three (cons three (cons (suc one) vnil)) (cons three (cons (suc one) vnil)) = eqv/r.
