nn : type.
nz : nn.   %% comment
suc : nn -> nn.
one : nn = suc (suc nz).   %% comment
k : nn = suc nz.
dbl : nn -> nn = [v] suc (suc (suc v)).
f : nn -> nn = [x] suc (suc (suc (dbl x))).
colist : cotype.
sc : nn -> colist -> colist. b : colist = sc nz b.
st : colist = st2.
st2 : colist = sc (suc k) st.
pre : colist -> colist = [w] sc nz w. loop : colist = pre loop.
