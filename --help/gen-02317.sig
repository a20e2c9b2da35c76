nat : type.
nz : nat.
suc : nat -> nat.
str : cotype. sc : nat -> str -> str. b : str = sc (suc nz) b2.
b2 : str = st.
st : str = b.
evens : str = sc (suc nz) odds.
odds : str = ones.
ones : str = zeros.
zeros : str = evens.
odds2 : str = sc nz (sc (suc nz) odds2).
count : nat -> str = [n] sc n (count (suc n)).
bad : nat = suc bad.
