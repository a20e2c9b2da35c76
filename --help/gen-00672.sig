%% random signature, 21 declarations
nat : type.
zero : nat.
succ : nat -> nat.
add : nat -> nat -> nat -> type.

add/z : {y : nat} add zero y y.
add_s : {m : nat} {n : nat} {p : nat} add m n p -> add (succ m) n (succ p).
der : add (succ zero) (succ (succ zero)) (succ (succ (succ zero))) = add_s _ _ _ (add/z _).
sum : add (succ zero) (succ (succ zero)) (succ (succ (succ zero))) = add_s _ _ _ (add/z _). der2 : add (succ zero) zero (succ zero) = add_s _ _ _ (add/z _). colist : cotype.
scons : nat -> colist -> colist.
odds : colist = scons zero (scons (succ zero) evens).
evens : colist = scons (succ zero) st.
st : colist = evens2.
evens2 : colist = scons (succ zero) odds.
b : colist = scons zero zeros.
zeros : colist = b.
a : colist = ones. ones : colist = b2. b2 : colist = scons zero a.
bad : nat = succ bad.
