peano : type.
zero : peano.
suc : peano -> peano.
plus2 : peano -> peano = [a] suc (suc (suc a)).
vec : peano -> type.
vnil : vec zero. vc : peano -> vec N -> vec (suc N).
v : vec (suc (suc zero)) = vc zero (vc zero vnil).
pair : vec (suc (suc zero)) = vc zero vnil.
cat : {i : peano} {j : peano} {k : peano} vec i -> vec j -> vec k -> type. cat/n : cat _ _ _ vnil V V.
cat/c : cat _ _ _ V W U -> cat _ _ _ (vc X V) W (vc X U).
cat1 : cat (suc (suc zero)) (suc zero) (suc (suc (suc (suc zero)))) (vc (suc zero) (vc zero vnil)) (vc (suc (suc zero)) vnil) (vc (suc (suc zero)) (vc zero (vc (suc zero) (vc (suc zero) vnil)))) = cat/c (cat/c cat/n).
pad : {n : peano} vec n -> vec (suc n) = [n] [w] vc zero w.
p1 : vec (plus2 zero) = pad (suc (suc zero)) (vc (suc (suc zero)) (vc zero vnil)).
stream : cotype.
cons : peano -> stream -> stream.
b : stream = st.

st : stream = b2.

b2 : stream = cons (suc (suc zero)) b3.
b3 : stream = cons (suc zero) b.
count : peano -> stream = [n] cons n (count (suc n)).
