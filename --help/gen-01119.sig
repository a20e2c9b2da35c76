num : type.   %% comment
zero : num.
suc : num -> num. m : num = suc (suc zero).

inc : num -> num = [a] suc (suc a).
str : cotype.
scons : num -> str -> str.
ones : str = st.

st : str = evens.
evens : str = ones.
evens2 : str = scons (suc zero) b.
b : str = scons zero a.
a : str = scons (suc (suc zero)) evens2.
id : num -> num -> type.
rf : id N N.
eq1 : id (suc (suc m)) (suc (suc m)) = rf. 