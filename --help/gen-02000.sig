num : type.
zero : num.
succ : num -> num.
list : num -> type.
vn : list zero.
vcons : {m : num} {_ : num} list m -> list (succ m).
ys : list zero = vn.
w : list zero = vn.
seq : cotype.
scons : num -> seq -> seq.
st : seq = scons (succ zero) (scons zero st).
from : num -> seq = [n] scons n (from (succ n)).
tl : seq -> seq = [v] scons zero v.
loop : seq = tl loop.
