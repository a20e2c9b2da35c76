num : type.
zero : num.
suc : num -> num.
m : num = zero.
m2 : num = suc m.
inc : num -> num = [b] suc (suc (suc b)). vect : num -> type.
vn : vect zero.
cons : {n : num} {_ : num} vect n -> vect (suc n).
xs : vect (suc (suc zero)) = cons _ (suc zero) (cons zero zero vn).
append : {i : num} {j : num} {p : num} vect i -> vect j -> vect p -> type. cat/n : append zero N N vn V V.
ac : append M N P V W U -> append (suc M) N (suc P) (cons _ X V) W (cons _ X U).   %% comment
ap : append _ _ _ (cons _ (suc (suc zero)) vn) vn (cons _ (suc (suc zero)) vn) = ac cat/n.
colist : cotype.
sc : num -> colist -> colist.
a : colist = sc (suc zero) a2.

a2 : colist = a.
odds : colist = ones.
ones : colist = sc (suc (suc zero)) st.
st : colist = odds.
odds2 : colist = sc (suc (suc zero)) st2.
st2 : colist = a3.
a3 : colist = sc m odds2.
pre : colist -> colist = [v] sc zero v.
loop : colist = pre loop.

tm : type.
lam : (tm -> tm) -> tm.
ap2 : tm -> tm -> tm.
depth : tm -> num -> type. depth/ap : depth E1 N1 -> depth E2 N2 -> depth (ap2 E1 E2) (suc N1).
sl : ({y} depth y (suc zero) -> depth (F y) N) -> depth (lam F) (suc N).
ex : depth (lam ([v] ap2 (lam ([q] q)) v)) (suc (suc (suc m2))) = sl ([v] [k] depth/ap (sl ([q] [g] g)) k).
idt : tm = lam ([v] v).
ex2 : depth idt (suc (suc m)) = sl ([v] [k] k).
