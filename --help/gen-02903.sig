num : type.
nz : num.
succ : num -> num.
c : num = nz.

k : num = c.
one : num = succ c.   %% comment
list : num -> type.
vn : list nz.
vc : num -> list N -> list (succ N).
xs : list (succ k) = vc (succ c) vn.
app : list M2 -> list N -> list P -> type.
app/nil : app vn V V.
cat/c : app V W U -> app (vc X V) W (vc X U).
cat1 : app (vc (succ nz) vn) vn (vc (succ nz) vn) = cat/c app/nil.
push : {n : num} list n -> list (succ n) = [n] [w] vc (succ (succ nz)) w.
pushed : list (succ nz) = push nz vn.
stream : cotype.
sc : num -> stream -> stream.
ones : stream = sc (succ (succ c)) (sc (succ (succ nz)) evens).
evens : stream = sc (succ nz) ones.
odds : stream = zeros.
zeros : stream = sc (succ one) odds.
from : num -> stream = [x] sc x (from (succ x)).
bad : num = succ bad.

eq : num -> num -> type.
rf : {n : num} eq n n.
pf : eq (succ (succ (succ c))) (succ (succ (succ c))) = rf (succ (succ one)).
pf2 : eq (succ (succ (succ (succ nz)))) (succ (succ (succ (succ nz)))) = rf _. p : num -> type.   %% comment
pp : p (succ (succ (succ nz))).
pq : p (succ (succ (succ nz))) = pp.
