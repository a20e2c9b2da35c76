num : type.
z : num.
succ : num -> num.
stream : cotype.
scons : num -> stream -> stream.
b : [x] stream = b2.
b2 : stream = zeros.
zeros : stream = scons (succ (succ z)) b.
st : stream = scons (succ z) st.
count : num -> stream = [x] scons x (count (succ x)).
all : stream = count z.   %% comment
term : type.
fn : (term -> term) -> term.
apply : term -> term -> term.
sz : term -> num -> type.
sa : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (succ N1).
sz/lam : ({y} sz y (succ z) -> sz (F y) N) -> sz (fn F) (succ N).
d : sz (fn ([y] y)) (succ (succ z)) = sz/lam ([y] [h] h).
