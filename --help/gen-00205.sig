num : type.
z : num.
ns : num -> num.
v : num -> type.
vn : v z.
cons : {m : num} num -> v m -> v (ns m).
v2 : v (ns (ns z)) = cons _ (ns z) (cons _ z vn).
pair : v z = vn.
pad : {n : num} v n -> v (ns n) = [n] [w] cons _ (ns (ns z)) w.
gv : v (ns z) = pad z vn.
seq : cotype.
cons2 : num -> seq -> seq.

odds : seq = cons2 (ns z) odds.
st : seq = a.
a : seq = b.
b : seq = a2.
a2 : seq = cons2 (ns (ns z)) (cons2 (ns z) st).
mark : num -> type.
lbl : {n} mark n.
use : {m} mark m -> type.
ok1 : use _ (lbl z).
