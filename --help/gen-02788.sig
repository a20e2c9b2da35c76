%% random signature, 18 declarations
nat : type.
z : nat.
suc : nat -> nat.
list : nat -> type.

vn : list z.
cons : nat -> list N -> list (suc N).
v : list (suc z) = cons (suc (suc z)) vn.
ys : list (suc z) = cons z vn.

append : {i : nat} {j : nat} {k : nat} list i -> list j -> list k -> type.
cat/n : append z N N vn V V.
cat/c : append M N P V W U -> append (suc M) N (suc P) (cons X V) W (cons X U).
apd : append _ _ _ (cons (suc (suc z)) (cons z vn)) (cons (suc (suc z)) (cons (suc z) vn)) (cons (suc (suc z)) (cons z (cons (suc (suc z)) (cons (suc z) vn)))) = cat/c (cat/c cat/n).
seq : cotype.
scons : nat -> seq -> seq.
odds : seq = scons z evens.
evens : seq = odds.   %% comment
st : seq = scons z a.
a : seq = scons z st.
