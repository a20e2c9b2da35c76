num : type.
z : num.
succ : num -> num.
colist : cotype.
sc : num -> colist -> colist.
zeros : colist = ones.
ones : colist = sc z st.
st : colist = sc z a.
a : colist = zeros.
b : colist = a2.
a2 : colist = sc (succ (succ z)) b.
