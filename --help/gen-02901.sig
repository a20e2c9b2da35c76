num : type.

nz : num.
suc : num -> num.
dbl : num -> num = [v] suc (suc (suc v)).
dbl2 : num -> num = [b] suc (suc b).
str : cotype.
sc : num -> str -> str. evens : str = sc (suc (suc nz)) evens.
b : str = sc nz ones.

ones : str = sc (suc (suc nz)) (sc nz b2).
b2 : str = sc (dbl2 nz) b.
st : str = ones2.
ones2 : str = sc (suc nz) st.
iter : num -> str = [m] sc m (iter (suc m)).
omega : num = suc omega.
