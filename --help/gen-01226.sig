%% random signature, 15 declarations
num : type. zero : num.
s : num -> num. add : num -> num -> num -> type.
pz : {n : num} add zero n n.
add_s : {m : num} {n : num} {p : num} add m n p -> add (s m) n (s p).
sum : add zero (s zero) (s zero) = pz _.
sum2 : add zero (s zero) (s zero) = pz _.

der : add (s zero) zero (s zero) = add_s _ _ _ (pz _).
double : num -> num -> type. di : add N N Mx -> double N Mx.
db : double zero zero = di (pz _).
h : num = zero.   %% comment
h2 : num = h.
def : num -> num -> num = [b] [x] zero.
