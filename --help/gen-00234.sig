num : type.
o : num.
succ : num -> num.
three : num = succ (succ (succ (succ o))).   %% comment
add : num -> num = [w] succ (succ (succ w)).

inc : num -> num = [w] succ (succ (succ w)).
sum : num -> num -> num -> type.
pz : sum o N N.   %% comment
ps : sum M2 N P -> sum (succ M2) N (succ P).   %% comment
der : sum (inc o) (succ o) (succ (succ (succ (succ o)))) = ps (ps (ps pz)).
d : sum o (succ o) (succ o) = pz.
vec : num -> type.
nil : vec o.
vc : {m : num} {q : num} vec m -> vec (succ m).
pair : vec o = nil.
pair2 : vec (succ o) = vc _ (succ o) nil.   %% comment
eql : {m : num} vec m -> vec m -> type.
eql/refl : eql _ V V.
e : eql o nil nil = eql/refl.
