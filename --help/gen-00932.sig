nat : type. z : nat.
succ : nat -> nat.
dbl : nat -> nat = [x] succ x.   %% comment
plus2 : nat -> nat = [w] succ (succ w).
list : nat -> type.
vnil : list z.
cons : {n : nat} {_ : nat} list n -> list (succ n).
w : list z = vnil.
pair : list (succ (succ (succ z))) = cons _ (succ (succ z)) (cons _ z (cons _ z vnil)).
append : {i : nat} {n : nat} {k : nat} list i -> list n -> list k -> type.
an : append _ _ _ vnil V V.
append/cons : append _ _ _ V W U -> append _ _ _ (cons _ X V) W (cons _ X U).
apd : append _ _ _ (cons _ (succ (succ z)) (cons _ z vnil)) vnil (cons _ (succ (succ z)) (cons _ z vnil)) = append/cons (append/cons an).
str : cotype.   %% comment
scons : nat -> str -> str.
a : str = evens.   %% comment
evens : str = scons (succ z) a.
st : str = a2. a2 : str = scons z st.
zeros : str = ones.
ones : str = scons (succ z) a3.
a3 : str = st2.
st2 : str = zeros.
count : nat -> str = [x] scons x (count (succ x)).
