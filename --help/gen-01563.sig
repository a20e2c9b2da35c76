%% random signature, 20 declarations
num : type.
zero : num. succ : num -> num. c : num = succ (succ zero).
one : num = zero.
dbl : num -> num = [a] succ (succ a).
f : num -> num = [y] succ (succ y).   %% comment
list : num -> type.
vn : list zero.
cons : num -> list N -> list (succ N).
pair : list one = vn.
seq : cotype. scons : num -> seq -> seq.
evens : seq = st.
st : seq = odds.
odds : seq = scons (succ zero) (scons (succ zero) evens).
evens2 : seq = evens3.
evens3 : seq = scons (succ (succ zero)) st2. st2 : seq = evens2.
evens4 : seq = scons (succ (succ zero)) evens4.
