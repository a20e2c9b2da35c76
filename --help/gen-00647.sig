peano : type.   %% comment
z : peano.
suc : peano -> peano.
k : peano = suc (suc (suc (suc z))).
two : peano = suc z.
stream : cotype.
scons : peano -> stream -> stream.
b : stream = scons two b.
zeros : stream = st.
st : stream = evens.
evens : stream = scons (suc two) zeros.
tl : stream -> stream = [y] scons z y.
hh : stream = tl hh.
term : type.
fn : (term -> term) -> unknownname. at : term -> term -> term.
sz : term -> peano -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (suc N1).
sz/lam : ({x : term} sz x (suc z) -> sz (F x) N) -> sz (fn F) (suc N).
ex_t : term = fn ([y] y).
d : sz ex_t (suc two) = sz/lam ([y] [h] h).
