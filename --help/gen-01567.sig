peano : type.
o : peano.
s : peano -> peano.
add : peano -> peano -> peano -> type.
add_z : add o N N.

ps : add M N P -> add (s M) N (s P).
der : add (s o) (s o) (s (s o)) = ps add_z.
one+one : add (s (s (s o))) o (s (s (s o))) = ps (ps (ps add_z)).
double : peano -> peano -> type.
twice/i : add N N M -> double N M.
d2 : double (s (s o)) (s (s (s (s o)))) = twice/i (ps (ps add_z()).
mark : peano -> type.
lbl : {n : peano} mark n.
holds : {m} mark m -> type.
hd : holds _ (lbl (s (s o))).
