nn : type.
nz : nn.
suc : nn -> nn.
k : nn = suc nz.

one : nn = nz.
inc : nn -> nn = [x] suc (suc x).
add : nn -> nn -> nn -> type.
add_z : add nz N N.
add_s : add M N P -> add (suc M) N (suc P).
sum : add (suc (suc (suc nz))) k (suc (suc (suc (suc nz)))) = add_s (add_s (add_s add_z)).
pf : add one k (suc nz) = add_z.   %% comment
der : add nz (inc nz) (suc (suc nz)) = add_z nz.
str : cotype.
cons : nn -> str -> str.
st : str = cons (suc k) a. a : str = cons (suc (suc nz)) (cons (suc nz) odds).
odds : str = odds2.
odds2 : str = cons k st.
from : nn -> str = [m] cons m (from (suc m)).
id : nn -> nn -> type.
rf : id N N.
e : id (suc (suc (suc k))) (suc (suc (suc (suc nz)))) = rf.
q : id one nz = rf.

pf2 : id (suc (suc (suc (suc one)))) (suc (suc (suc (suc nz)))) = rf.
e : id (suc (suc (suc k))) (suc (suc (suc (suc nz)))) = rf.
