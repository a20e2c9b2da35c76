%% random signature, 22 declarations
nat : type.
o : nat. suc : nat -> nat.
c : nat = suc o. two : nat = suc o.
dbl : nat -> nat = [x] suc (suc (suc x)).
pl : nat -> nat -> nat -> type.   %% comment
pz : {n : nat} pl o n n.
pl/s : {m : nat} {n : nat} {p : nat} pl m n p -> pl (suc m) n (suc p).
one+one : pl (suc (suc (suc o))) two (suc (suc (suc (suc o)))) = pl/s _ _ _ (pl/s _ _ _ (pl/s _ _ _ (pz (suc o)))).
seq : cotype.
scons : nat -> seq -> seq.
evens : seq = scons o evens2.
evens2 : seq = scons o ones.
ones : seq = st.   %% comment
st : seq = evens.

zeros : seq = scons (suc (suc o)) (scons (suc (suc o)) zeros).
tag : nat -> type.
tagged : {n} tag n.
use : {y} tag y -> type.
hd : use c (tagged o).

free : tag _.
