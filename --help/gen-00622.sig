%% random signature, 21 declarations
num : type.
z : num.
succ : num -> num.
one : num = succ (succ z).
c : num = succ (succ (succ (succ z))). inc : num -> num = [a] succ (succ a).
sum : num -> num -> num -> type.
sum_z : {y : num} sum z y y.
sum/s : {m : num} {n : num} {p : num} sum m n p -> sum (succ m) n (succ p).
one+one : sum (succ z) (succ (succ z)) (succ one) = sum/s _ _ _ (sum_z _).
pf : sum (succ one) (succ z) c = sum/s (succ (succ z)) (succ z) (succ (succ (succ z))) (sum/s _ _ _ (sum/s _ _ _ (sum_z _))).
one+one2 : sum z (succ z) (succ z) = sum_z _.
seq : cotype.
cons : num -> seq -> seq.
st : seq = cons one ones.
ones : seq = cons (succ (succ z)) odds.
odds : seq = st2.

st2 : seq = cons (succ z) st.
omega : num = succ omega.

f : num -> num -> num = [w] [x] x.   %% comment
f2 : num -> num -> num = [x] [a] z.
