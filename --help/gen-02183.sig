peano : type.
z : peano.
suc : peano -> peano.
sum : peano -> peano -> peano -> type.
sum_z : {y : peano} sum z y y.
sum/s : {m : peano} {n : peano} {p : peano} sum m n p -> sum (suc m) n (suc p).
pf : sum (suc (suc (suc z))) (suc (suc (suc z))) (suc (suc (suc (suc (suc (suc z)))))) = sum/s _ _ _ (sum/s _ _ _ (sum/s _ _ _ (sum_z _))).

stream : cotype.
scons : peano -> stream -> stream.
st : stream = scons z b.   %% comment
b : stream = scons z st.
ones : stream = odds.
ones : stream = odds.   %% comment
odds : stream = scons z (scons z ones).
omega : peano = suc omega.
