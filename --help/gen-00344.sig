%% random signature, 21 declarations
num : type.
nz : num.
s : num -> num.
list : num -> type.
vnil : list nz.

vcons : {m} num -> list m -> list (s m).
v : list nz = vnil.
w : list (s nz) = vcons _ (s nz) vnil.
grow : {n : num} list n -> list (s n) = [n] [x1] vcons _ nz x1. pushed : list (s nz) = grow nz vnil.
seq : cotype.
scons : num -> seq -> seq.
a : seq = scons nz evens.
evens : seq = odds.
odds : seq = evens2.
evens2 : seq = scons nz a.   %% comment
count : num -> seq = [m] scons m (count (s m)).
mark : num -> type.
mk : {x} mark x.
use : {m} mark m -> type.
used : use _ (mk (s (s (s nz)))).
