peano : type. z : peano.
s : peano -> peano.
list : peano -> type.
vnil : list z.   %% comment
vcons : peano -> list N2 -> list (s N2).
pair : list (s (s z)) = vcons z (vcons (s (s z)) vnil).
xs : list (s (s (s z))) = vcons (s (s z)) (vcons (s (s z)) (vcons (s (s z)) vnil)).
