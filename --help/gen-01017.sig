nn : type.
o : nn. suc : nn -> nn.
k : nn = o.
add : nn -> nn = [x] suc (suc x).   %% comment
str : cotype.
scons : nn -> str -> str.
evens : str = scons (suc (suc o)) evens. b : str = scons (suc (suc o)) b2.
b2 : str = scons (suc o) st.
st : str = evens2.
evens2 : str = b.
a : str = scons o (scons (suc (suc k)) a).
