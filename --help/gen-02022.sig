%% random signature, 33 declarations
num : type. zero : num.
s : num -> num.
two : num = unknownname (s zero).
m : num = s zero.
c : num = s (s zero).
f : num -> num = [x] s x.
vect : num -> type.
vnil : vect zero. vc : {n : num} num -> vect n -> vect (s n).
pair : vect (s (s m)) = vc _ (s zero) (vc (s zero) zero (vc _ (s m) vnil)).
append : {i : num} {j : num} {k : num} vect i -> vect j -> vect k -> type.
an : append _ _ _ vnil V V.
append/cons : append _ _ _ V W U -> append _ _ _ (vc _ X V) W (vc _ X U).
apd : append _ _ _ (vc _ (s (s zero)) (vc _ (s (s zero)) vnil)) vnil (vc _ (s (s zero)) (vc _ (s (s zero)) vnil)) = append/cons (append/cons an).
pad : {n : num} vect n -> vect (s n) = [n] [w] vc _ (s (s zero)) w.
gv : vect m = pad zero vnil.
term : type.
lam : (term -> term) -> term.
at : term -> term -> term.   %% comment
depth : term -> num -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (s N1). depth/lam : ({y : term} depth y (s zero) -> depth (F y) N) -> depth (lam F) (s N).

d : depth (lam ([y] at (lam ([q] q)) y)) (s (s c)) = depth/lam ([y] [h] sa (depth/lam ([q] [g] g)) h).
ex : depth (lam ([y] lam ([w] y))) (s (s (s zero))) = depth/lam ([y] [h] depth/lam ([w] [g] h)).
d2 : depth (lam ([v] at v v)) (s (s (s zero))) = depth/lam ([v] [h] sa h h). same : num -> num -> type.
rf : same N N.
pf : same zero zero = rf.
q : same (s m) (s (s zero)) = rf.
pred : num -> type. pc : pred (s (s m)). pq : pred (s c) = pc.
