num : type.
zero : num.
suc : num -> num.
two : num = suc (suc (suc (suc zero))).

m : num = suc (suc zero).
plus2 : num -> num = [y] suc (suc (suc y)).
f : num -> num = [a] suc a.
v : num -> type.
vn : v zero.
vc : num -> v N -> v (suc N).
w : v (f (f (f zero))) = vc (suc zero) (vc m (vc (suc (suc zero)) vn)).
app : {i : num} {j : num} {p : num} v i -> v j -> v p -> type.
app/nil : app _ _ _ vn V V. ac : app _ _ _ V W U -> app _ _ _ (vc X V) W (vc X U). apd : app zero zero zero vn vn vn = app/nil.

eql : v N -> v N -> type.   %% comment
eql/refl : eql V V. e : eql (vc m vn) (vc m vn) = eql/refl.
