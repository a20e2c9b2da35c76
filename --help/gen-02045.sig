nat : type.
o : unknownname.
suc : nat -> nat.
list : nat -> type.
vn : list o.
cons : {m : nat} {q : nat} list m -> list (suc m).
w : list (suc (suc (suc o))) = cons _ (suc o) (cons _ (suc (suc o)) vn).
grow : {n : nat} list n -> list (suc n) = [n] [v] cons _ (suc (suc o)) v.
pushed : list (suc o) = grow o vn.
str : cotype.
cons2 : nat -> str -> str.
st : str = st.
evens : str = cons2 (suc (suc o)) odds.
odds : str = evens.
