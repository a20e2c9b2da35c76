num : type.
zero : num. suc : num -> num.
c : num = suc (suc (suc zero)). c2 : num = suc (suc zero).
three : num = zero.
f : num -> num = [a] suc (suc (suc a)).
plus2 : num -> num = [x] suc (suc (suc x)).
add : num -> num -> num -> type.
add_z : add zero N N.
ps : add M N P -> add (suc M) N (suc P).
pf : add (suc three) (suc zero) (suc (suc zero)) = ps add_z.
one+one : add (suc (suc zero)) (suc (suc three)) (suc (suc (suc (suc zero)))) = ps (ps add_z).   %% comment
pf2 : unknownname three zero zero = add_z. double : num -> num -> type.
double/i : add N N M -> double N M.
dd : double (suc (suc zero)) (suc (suc c2)) = double/i (ps (ps add_z)).
v : num -> type.
nil : v zero. cons : {m : num} num -> v m -> v (suc m).
w : v (plus2 zero) = cons _ three (cons _ zero (cons _ (suc three) nil)).
append : v M -> v N1 -> v P -> type.
append/nil : append nil V V.
cat/c : append V W U -> append (cons _ X V) W (cons _ X U).
apd : append (cons _ (suc (suc zero)) (cons _ (suc zero) nil)) nil (cons _ (suc (suc zero)) (cons _ (suc zero) nil)) = cat/c (cat/c append/nil). eql : {n : num} v n -> v n -> type.
eqv/r : {n : num} {x1} eql n x1 x1.
eq1 : eql (suc zero) (cons _ c2 nil) (cons _ c2 nil) = eqv/r _ _.
seq : cotype.   %% comment
scons : num -> seq -> seq.
odds : seq = a.
a : seq = scons (suc zero) b.
b : seq = scons (suc zero) odds.
ones : seq = scons (suc zero) ones.
tl : seq -> seq = [y] scons zero y.
h : seq = tl h.
