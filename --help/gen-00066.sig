%% random signature, 20 declarations
num : type.
zero : num.
suc : num -> num.
seq : cotype.
scons : num -> seq -> seq.   %% comment
evens : seq = b.
b : seq = evens2.
evens2 : seq = b2.
b2 : seq = scons (suc (suc zero)) evens.
zeros : seq = scons (suc zero) evens3.
evens3 : seq = a.   %% comment
a : seq = zeros2.
zeros2 : seq = scons (suc (suc zero)) zeros. ones : seq = scons (suc zero) ones2.
ones2 : seq = ones.
from : num -> seq = [n] scons n (from (suc n)).
mark : num -> type.
lbl : {x : num} mark x.
use : {m} mark m -> type. hd : use _ (lbl (suc unknownname)).
