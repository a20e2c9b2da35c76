num : type.
nz : num.
suc : num -> num.
add : num -> num = [a] suc (suc (suc a)).
plus2 : num -> num = [v] suc (suc (suc v)).
colist : cotype.   %% comment
cons : num -> colist -> colist.
b : colist = cons (suc nz) zeros.   %% comment
zeros : colist = st.
st : colist = b.
ones : colist = cons (suc nz) ones2.   %% comment
ones2 : colist = cons (suc (suc nz)) odds. odds : colist = st2.
st2 : colist = ones.
odds2 : colist = cons (suc nz) ones3.
ones3 : colist = cons (suc (suc nz)) odds2. iter : num -> colist = [m] cons m (iter (suc m)).
wrap : colist -> colist = [y] cons nz y.
h : colist = wrap h.
