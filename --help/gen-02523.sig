%% random signature, 15 declarations
peano : type.
z : peano.
suc : peano -> peano.
colist : cotype.
cons : peano -> colist -> colist.
odds : colist = cons (suc (suc z)) ones.
ones : colist = odds.
st : colist = cons z (cons z odds2).
odds2 : colist = ones2.
ones2 : colist = cons (suc (suc z)) st.
count : peano -> colist = [x : peano] cons x (count (suc x)).
eq : peano -> peano -> type. rf : eq N N. e : eq z z = rf.
eq1 : eq (suc (suc (suc (suc z)))) (suc (suc (suc (suc (suc z))))) = rf.
