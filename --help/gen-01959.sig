%% random signature, 17 declarations
nat : type.
zero : nat. s : nat -> nat.
add : nat -> nat = [w] s w. plus2 : nat -> nat = [b] s (s b).
colist : cotype.
scons : nat -> colist -> colist.
st : colist = scons zero (scons (s zero) a).
a : colist = scons (s (s zero)) ones.
ones : colist = st.
b : colist = scons (s (s zero)) odds.
odds : colist = scons (s zero) b.
ones2 : colist = scons (s (s zero)) ones2.
same : nat -> nat -> type.
rf : {m : nat} same m m.
e : same (plus2 (s zero)) (s (s (s zero))) = rf _.
e2 : same (add (s (s (s zero)))) (s (s (s (s zero)))) = rf (s (s (s (s zero)))).
