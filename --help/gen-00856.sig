nat : type.
z : nat.
succ : nat -> nat.
str : cotype.
scons : nat -> str -> str. a : str = scons (succ z) st.
st : str = a.
b : str = scons (succ (succ z)) b. evens : str = b2.
b2 : str = scons z evens.
up : nat -> str = [n] scons n (up (succ n)). from0 : str = up z.
