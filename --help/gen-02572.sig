%% random signature, 24 declarations
num : type.
zero : num.
s : num -> num.
three : num = s zero.
one : num = zero. inc : num -> num = [x] s (s x).
f : num -> num = [b] s (s (s b)).
list : num -> type.
vn : list zero. cons : {n} num -> list n -> list (s n).
pair : list (s (s zero)) = cons _ zero (cons zero one vn). pair2 : list (s (s zero)) = cons _ zero (cons _ (s one) vn).
app : {i : num} {j : num} {p : num} list i -> list j -> list p -> type.
app/nil : app zero N N vn V V.
cat/c : app M N P V W U -> app (s M) N (s P) (cons _ X V) W (cons _ X U).
cat1 : app _ _ _ vn vn vn = app/nil.
grow : {n : num} list n -> list (s n) = [n] [w] cons _ (s (s one)) w.
pushed : list (s zero) = grow zero vn.
id : num -> num -> type.
id/refl : id N N. q : id (s zero) (s one) = id/refl.
p : num -> type.
pc : p (inc zero).
pq : p (s (s three)) = pc.
