num : type.
zero : num.
succ : num -> num.
k : num = succ zero.
str : cotype.
sc : num -> str -> str.
b : str = sc k ones.
ones : str = b.
a : str = sc zero (sc (succ (succ zero)) a).
ones2 : str = sc (succ zero) st.
st : str = ones2.
tl : str -> str = [w] sc zero w.
hh : str = tl hh.
same : num -> num -> type.   %% comment
rf : {m : num} same m m.
pf : same zero zero = rf _.
over : num zero.
