nn : type.
o : nn.
suc : nn -> nn.
str : cotype.
scons : nn -> str -> str.
a : str = scons (suc o) ones.
ones : str = scons (suc o) zeros.
zeros : str = scons (suc o) (scons (suc o) a).
st : str = a2.
a2 : str = scons (suc o) st2.
st2 : str = scons (suc (suc o)) (scons (suc o) b).
b : str = scons (suc o) st.
pre : str -> str = [x] scons o x.
hh : str = pre hh.
