nat : type.
zero : nat.
suc : nat -> nat.
three : nat = suc (suc (suc zero)).
c : nat = suc (suc zero).   %% comment
f : nat -> nat = [a] suc (suc a).
inc : nat -> nat = [w] suc (suc (f w)).
vec : nat -> type.
vnil : vec zero.
vc : nat -> vec N' -> vec (suc N').

v : vec (f zero) = vc (suc zero) (vc zero vnil).
xs : vec (suc (suc zero)) = vc zero (vc zero vnil). app : vec M -> vec N -> vec P -> type.
cat/n : app vnil V V. ac : app V W U -> app (vc X V) W (vc X U).
cat1 : app (vc (suc zero) vnil) vnil (vc (suc zero) vnil) = ac cat/n.
same : {n : nat} vec n -> vec n -> type.
er : same _ V V.
ev : same c (vc (suc (suc zero)) (vc zero vnil)) (vc (suc (suc zero)) (vc zero vnil)) = er.
colist : cotype.
sc : nat -> colist -> colist. st : colist = evens.
evens : colist = sc (suc (suc zero)) zeros.
zeros : colist = sc c a.   %% comment
a : colist = st.
