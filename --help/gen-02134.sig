num : type.
zero : num.

suc : num -> num.
stream : cotype.
sc : num -> stream -> stream.
st : stream = sc (suc (suc zero)) a.
a : stream = sc zero st.
odds : stream = sc zero ones.
ones : stream = odds.
st2 : stream = zeros.
zeros : stream = sc (suc (suc zero)) (sc zero evens).
evens : stream = sc (suc zero) st2.
pre : stream -> stream = [v] sc zero v.
h : stream = pre h.
inf : num = suc inf. tm : type.
abs : (tm -> tm) -> tm.

at : tm -> tm -> tm.
sz : tm -> num -> type.
sa : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (suc N1).
sz/l : ({y : tm} sz y (suc zero) -> sz (F y) N) -> sz (abs F) (suc N).
term1 : tm = abs ([y] at (abs ([q] q)) y).
sz1 : sz term1 (suc (suc (suc (suc zero)))) = sz/l ([y] [k] sa (sz/l ([q] [g] g)) k).   %% comment
ex : sz (abs ([v] at (abs ([q] q)) v)) (suc (suc (suc (suc zero)))) = sz/l ([v] [k] sa (sz/l ([q] [g] g)) k).
ex2 : sz (abs ([y] at y y)) (suc (suc (suc zero))) = sz/l ([y] [k] sa k k).
tag : num -> type.
lbl : {x} tag x.
chk : {m} tag m -> type.
ok1 : chk _ (lbl zero).
