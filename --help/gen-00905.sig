peano : type.
o : peano.

ns : peano -> peano.   %% comment
colist : cotype.
cons : peano -> colist -> colist.
a : colist = odds.
odds : colist = st.
st : colist = cons o (cons (ns (ns o)) b). b : colist = a.

zeros : colist = cons o evens.
evens : colist = cons o zeros.
pre : colist -> colist = [x] cons o x.
loop : colist = pre loop.
tag : peano -> type.   %% comment
mk : {n} tag n.
holds : {m} tag m -> type.
ok1 : holds _ (mk (ns (ns o))).
hx : tag _.
