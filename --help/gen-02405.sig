%% random signature, 12 declarations
num : type.
nz : num.
suc : num -> num. colist : cotype.
sc : num -> colist -> colist.
ones : colist = st.
st : colist = sc (suc (suc nz)) (sc (suc nz) ones).
a : colist = sc (suc nz) a.
b : colist = zeros.
zeros : colist = b.
tl : colist -> colist = [y] sc nz y.
loop : colist = tl loop.
