nn : type.
zero : nn.
s : nn -> nn.
add : nn -> nn -> nn -> type. add_z : add zero N N.
ps : add M N P -> add (s M) N (s P).
der : add zero zero zero = ps add_z.
double : nn -> nn -> type. twice/i : add N N M -> double N M.
dd : double (s (s zero)) (s (s (s (s zero)))) = twice/i (ps (ps add_z)).
colist : cotype.
cons : nn -> colist -> colist.
b : colist = cons zero a.
a : colist = b2.
b2 : colist = cons (s zero) a2. a2 : colist = b.
pre : colist -> colist = [y] cons zero y.
hh : colist = pre hh. mark : nn -> type. lbl : {x} mark x.
use : {y} mark y -> type. used : use _ (lbl (s (s zero))).
hx : mark _.
