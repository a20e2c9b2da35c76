peano : type.
z : peano.
succ : peano -> peano.
colist : cotype.
sc : peano -> colist -> colist.
b : colist = sc (succ z) b.
ones : colist = sc (succ (succ z)) st.
st : colist = ones.
tl : colist -> colist = [v] sc z v.
h : colist = tl h.
mark : peano -> type.
tagged : {n} mark n.
holds : {y} mark y -> type.   %% comment
ok1 : holds _ (tagged (succ z)).
unsolved : mark _. 