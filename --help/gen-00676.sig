%% random signature, 26 declarations
peano : type.

z : peano.

suc : peano -> peano.
k : peano = suc (suc (suc z)).
three : peano = z.
two : peano = suc (suc z).

vect : peano -> type.
vnil : vect z.
cons : peano -> vect N -> vect (suc N).
v : vect (suc z) = cons (suc z) vnil.   %% comment
pair : vect two = cons (suc (suc z)) (cons (suc three) vnil). cat : {i : peano} {n : peano} {p : peano} vect i -> vect n -> vect p -> type.

cat/nil : cat z N N vnil V V.
cat/cons : cat M N P V W U -> cat (suc M) N (suc P) (cons X V) W (cons X U).
cat1 : cat two (suc (suc z)) (suc (suc (suc (suc z)))) (cons z (cons z vnil)) (cons (suc (suc z)) (cons (suc (suc z)) vnil)) (cons z (cons z (cons (suc (suc z)) (cons (suc (suc z)) vnil)))) = cat/cons (cat/cons cat/nil).
same : vect N -> vect N -> type.

er : same V V.
eq1 : same (cons (suc three) (cons (suc three) vnil)) (cons (suc three) (cons (suc three) vnil)) = er.
exp : type.
fn : (exp -> exp) -> exp.
ap : exp -> exp -> exp.
size : exp -> peano -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (suc N1).
sz/l : ({y : exp} size y (suc z) -> size (F y) N) -> size (fn F) (suc N).
sz1 : size (fn ([y] fn ([w] y))) (suc (suc (suc z))) = sz/l ([y] [h] sz/l ([w] [g] h)). sz1'2 : size (fn ([y] y)) two = sz/l ([y] [h] h). 