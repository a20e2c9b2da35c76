peano : type. nz : peano.
suc : peano -> peano.
stream : cotype.   %% comment
cons : peano -> stream -> stream.

a : stream = cons nz st.
st : stream = cons (suc nz) evens.
evens : stream = a.
a2 : stream = evens2.
evens2 : stream = cons nz a2.
evens3 : stream = cons (suc nz) evens3.

iter : peano -> stream = [x] cons x (iter (suc x)).
nats : stream = iter nz.
id : peano -> peano -> type.
id/refl : id N N.
pf : id (suc (suc nz)) (suc (suc (suc nz))) = id/refl.
