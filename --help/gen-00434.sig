%% random signature, 25 declarations
nat : type.
zero : nat.
succ : nat -> nat.
m : nat = succ (succ (succ zero)).
two : nat = succ (succ (succ (succ zero))).
dbl : nat -> nat = [v] succ (succ v).   %% comment
str : cotype.
sc : nat -> str -> str.
st : str = sc zero st2.   %% comment
st2 : str = sc (succ zero) (sc zero a).
a : str = st.
zeros : str = sc zero zeros2.
zeros2 : str = sc (succ (succ zero)) (sc (succ zero) zeros). st3 : str = sc (succ zero) st3.
tl : str -> str = [x] sc zero x.
h : str = tl h. inf : nat = succ inf.
same : nat -> nat -> type.   %% comment
refl : {n : nat} same n n.
eq1 : same (succ (succ (succ zero))) (succ (succ (succ zero))) = refl (succ (succ (succ zero))).
e : same zero (succ zero) = refl _.
eq1'2 : same zero zero = refl _.
is : nat -> type.
pc : is (dbl zero).
pd : is (dbl zero) = pc. 