num : type.   %% comment
o : num.
suc : num -> num.
m : num = suc (suc o).

two : num = o.
k : num = suc (suc (suc (suc o))).
stream : cotype.
cons : num -> stream -> stream.
odds : stream = st.
st : stream = cons (suc o) b.
b : stream = odds.
omega : num = suc omega.
id : num -> num -> type.
rf : id N N. q : id o o = rf.
pf : id (suc m) (suc k) = rf.
eq1 : id two (suc o) = rf.
pred : num -> type.
isc : pred m. pq : pred (suc (suc (suc o))) = isc.
