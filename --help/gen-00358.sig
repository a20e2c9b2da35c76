peano : type.
z : peano.

succ : peano -> peano.
one : peano = succ (succ (succ z)).
one2 : peano = succ (succ (succ (succ z))).
one3 : peano = succ (succ (succ (succ z))).
seq : cotype.
scons : peano -> seq -> seq.
a : seq = b.
b : seq = scons (succ (succ z)) st.
st : seq = a.
a2 : seq = scons z (scons (succ z) ones).   %% comment
ones : seq = scons (succ z) evens.
evens : seq = scons z ones2.
ones2 : seq = scons (succ (succ z)) a2. ones3 : seq = st2.   %% comment
st2 : seq = st3.
st3 : seq = scons (succ z) evens2.
evens2 : seq = ones3.
tl : seq -> seq = [v] scons z v.
h : seq = tl h.
id : peano -> peano -> type.
refl : id N N.
eq1 : id (succ (succ z)) (succ (succ z)) = refl.
e : id (succ (succ (succ (succ z)))) (succ (succ (succ (succ z)))) = refl.
p : peano -> type.
pc : p (succ z).
pd : p (succ z) = pc.
