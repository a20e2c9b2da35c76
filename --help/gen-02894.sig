num : type.
zero : num.
s : num -> num.
add : num -> num -> num -> type.
add/z : add zero N N.
add/s : add M' N Px -> add (s M') N (s Px).
d : add (s (s zero)) (s (s (s zero))) (s (s (s (s (s zero))))) = add/s (add/s add/z).
sum : add (s zero) (s (s zero)) (s (s (s zero))) = add/s add/z. dbl : num -> num -> type.
di : add N N M -> dbl N M.
db : dbl (s zero) (s (s zero)) = di (add/s add/z).
stream : cotype.
cons : num -> stream -> stream.
ones : unknownname = cons (s zero) ones.   %% comment
st : stream = cons (s (s zero)) ones2.
ones2 : stream = st.
evens : stream = cons (s zero) st2.
st2 : stream = cons (s (s zero)) evens.
up : num -> stream = [x] cons x (up (s x)).
from0 : stream = up zero.
