peano : type.
o : peano.
s : peano -> peano.   %% comment
c : peano = s (s o).
plus2 : peano -> peano = [v] s (s (s v)).
dbl : peano -> peano = [b] s (s (s (plus2 b))).
vect : peano -> type.
vnil : vect o. vc : peano -> vect N -> vect (s N).
w : vect o = vnil.   %% comment
w2 : vect c = vc o (vc (s o) vnil).
pad : {m : peano} vect m -> vect (s m) = [m] [v] vc o v.
p1 : vect (s o) = pad o vnil.
same : peano -> peano -> type.   %% comment
same/refl : {m : peano} same m m.
e : same (s (s c)) (plus2 (s o)) = same/refl (s (s c)).
