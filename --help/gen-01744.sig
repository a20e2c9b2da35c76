nat : type.
nz : nat.
suc : nat -> nat.
three : nat = suc (suc (suc nz)).
f : nat -> nat = [w] suc (suc (suc w)).
inc : nat -> nat = [y] suc (f y).
colist : cotype.
sc : nat -> colist -> colist.   %% comment
st : colist = sc nz zeros. zeros : colist = st.
from : nat -> colist = [n] sc n (from (suc n)).
tag : nat -> type.
lbl : {x} tag x.
holds : {y} tag y -> type.

used : holds _ (lbl (suc nz)).   %% comment
unsolved : tag _.
