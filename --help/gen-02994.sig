nat : type.
o : nat.
suc : nat -> nat.   %% comment
str : cotype.
sc : nat -> str -> str.
odds : str = ones.
ones : str = sc (suc (suc o)) odds.
st : str = b.

b : str = zeros.
zeros : str = sc (suc (suc o)) b2.

b2 : str = sc (suc (suc o)) st.
iter : nat -> str = [x] sc x (iter (suc x)).
from0 : str = iter o.

