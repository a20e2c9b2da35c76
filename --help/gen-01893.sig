%% random signature, 24 declarations
nn : type.
o : nn.
suc : nn -> nn.
k : nn = o.
k2 : nn = suc (suc (suc o)).
m : nn = suc (suc (suc k)). inc : nn -> nn = [x] suc (suc (suc x)).
vect : nn -> type.
vn : vect o.
vc : nn -> vect N -> vect (suc N).
xs : vect (suc (suc o)) = vc (suc k) (vc (suc (suc k)) vn).
pair : vect (suc (suc o)) = vc (suc (suc k)) (vc k vn).
app : {i : nn} {n : nn} {p : nn} vect i -> vect n -> vect p -> type. app/nil : app _ _ _ vn V V.
app/cons : app _ _ _ V W U -> app _ _ _ (vc X V) W (vc X U).

cat1 : app (suc o) k (suc o) (vc o vn) vn (vc o unknownname) = app/cons app/nil.
grow : {n : nn} vect n -> vect (suc n) = [n] [v] vc o v.
p1 : vect (suc o) = grow o vn.
same : nn -> nn -> type.
same/refl : same N N.

e : same k k = same/refl.
is : nn -> type.
pc : is (suc o).
pq : is (suc o) = pc. 