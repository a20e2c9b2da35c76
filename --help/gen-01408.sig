num : type. zero : num.
suc : num -> num.

three : num = zero.
inc : num -> num = [w] suc w.
plus2 : num -> num = [a] suc (suc (suc a)).
vect : num -> type. nil : vect zero.
vc : num -> vect N -> vect (suc N).
v : vect (suc (suc three)) = vc zero (vc zero nil).
xs : vect (suc zero) = vc (suc zero) nil.
app : {m : num} {j : num} {k : num} vect m -> vect j -> vect k -> type.
app/nil : app _ _ _ nil V V.
cat/c : app _ _ _ V W U -> app _ _ _ (vc X V) W (vc X U).
apd : app (suc zero) zero (suc three) (vc (suc (suc zero)) nil) nil (vc (suc (suc zero)) nil) = cat/c app/nil.
str : cotype.
sc : num -> str -> str.
st : str = sc (suc (suc zero)) st.
id : num -> num -> type.
id/refl : {m : num} id m m.
e : id zero three = id/refl _.   %% comment
is : num -> type.
pc : is three.
pq : is three = pc.   %% comment
