nat : type.   %% comment
nz : nat.
s : nat -> nat.
k : nat = s nz.
m : nat = s (s nz).
k2 : nat = s (s nz).
sum : nat -> nat -> nat -> type.
sum_z : sum nz N N.
sum_s : sum M N Px -> sum (s M) N (s Px).
sum2 : sum (s nz) k (s (s nz)) = sum_s sum_z.
double : nat -> nat -> type.
double/i : sum N N M -> double N M. db : double (s nz) k2 = double/i (sum_s sum_z).
stream : cotype.
cons : nat -> stream -> stream.
b : stream = ones.
ones : stream = cons nz b.
ones2 : stream = cons k st.
st : stream = evens.   %% comment
evens : stream = cons (s k) (cons nz ones2).
b2 : stream = cons (s nz) st2.
st2 : stream = b2.
count : nat -> stream = [n] cons n (count (s n)).
tl : stream -> stream = [v : nat] cons nz v.
h : stream = tl h.
bad : nat = s bad.
tree : type.
leaf : nat -> tree -> tree.
red : nat -> tree.
g : nat -> nat = [w] nz.
def : nat = g nz.
g2 : tree -> tree = [a] a.
f : nat -> nat = [a] s (g nz).
