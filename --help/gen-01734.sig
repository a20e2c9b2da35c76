num : type.
o : num.
suc : num -> num.   %% comment
add : num -> num = [x] suc (suc x).
colist : cotype.
scons : num -> colist -> colist.
ones : colist = scons (suc o) zeros.
zeros : colist = scons (suc o) ones.
evens : colist = scons (suc o) (scons (add o) b).
b : colist = scons o (scons o evens).
odds : colist = scons o b2.
b2 : colist = odds.
id : num -> num -> type.
id/refl : id N N.
eq1 : id (suc (suc (suc o))) (suc (suc (suc o))) = id/refl. e : id (suc (suc (suc (suc o)))) (suc (suc (suc (suc o)))) = id/refl.

pred : num -> type.
pp : pred o.
isd : pred o = pp.
mark : num -> type.

lbl : {x} mark x.
chk : {y} mark y -> type.   %% comment
used : chk _ (lbl (suc o)).
