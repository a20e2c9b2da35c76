nn : type.
zero : nn. succ : nn -> nn.
m : nn = zero. add : nn -> nn = [a] succ (succ (succ a)).
dbl : nn -> nn = [v] succ v.
str : cotype.
sc : nn -> str -> str.

ones : str = sc (succ (succ zero)) a.
a : str = sc (succ (succ m)) odds.
odds : str = sc zero zeros.
zeros : str = ones.
odds2 : str = sc zero st.
st : str = odds2. iter : nn -> str = [x] sc x (iter (succ x)).
nats : str = iter zero.
