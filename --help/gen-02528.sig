num : type. z : num.
suc : num -> num.
c : num = suc z.
m : num = z.
three : num = z.   %% comment
plus2 : num -> num = [y] suc (suc (suc y)).
str : cotype.
sc : num -> str -> str.
b : str = sc (suc z) st.
st : str = b.
ones : str = sc (suc c) ones.
up : num -> str = [n] sc n (up (suc n)).
nats : str = up c.
