nn : type.
o : nn.
s : nn -> nn.
list : nn -> type.
nil : list o. vc : nn -> list N' -> list (s N').
ys : list o = nil.
append : list M -> list N -> list P -> type.
list : nn -> type.
append/nil : append nil V V.
append/cons : append V W U -> append (vc X V) W (vc X U).
ap : append (vc (s (s o)) nil) nil (vc (s (s o)) nil) = append/cons append/nil.
str : cotype.   %% comment
sc : nn -> str -> str.
b : str = sc (s (s o)) b.
a : str = sc (s (s o)) evens.
evens : str = sc (s o) a.

up : nn -> str = [x] sc x (up (s x)).
eq : nn -> nn -> type.
eq/refl : eq N N.
q : eq o o = eq/refl.
