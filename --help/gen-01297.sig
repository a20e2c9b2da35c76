num : type.
o : num.
suc : num -> num.
sum : num -> num -> num -> type.
sum/z : {y} sum o y y.
sum/s : {m : num} {n : num} {p : num} sum m n p -> sum (suc m) n (suc p).
d : sum o (suc (suc (suc o))) (suc (suc (suc o))) = sum/z _.
der : sum (suc (suc o)) o (suc (suc o)) = sum/s _ _ _ (sum/s o o o (sum/z _)).
der2 : sum o (suc o) (suc o) = sum/z _. double : num -> num -> type.
double/i : sum N N M -> double N M.
db : double o o = double/i (sum/z _). seq : cotype.
scons : num -> seq -> seq.
evens : seq = evens2.
evens2 : seq = scons (suc (suc o)) (scons o evens).
zeros : seq = scons (suc (suc o)) st.
st : seq = scons (suc o) odds.
odds : seq = scons (suc (suc o)) (scons (suc (suc o)) ones). ones : seq = zeros.
st2 : seq = scons o a.

a : seq = scons (suc o) (scons o st2).
