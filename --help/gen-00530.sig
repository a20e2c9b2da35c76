peano : type.

zero : peano.
s : peano -> peano.
list : peano -> type.
vnil : list zero.
vcons : peano -> list N -> list (s N).
v : list zero = vnil.
append : {m : peano} {n : peano} {p : peano} list m -> list n -> list p -> type.
append/nil : append zero N N vnil V V.
cat/c : append M N P V W U -> append (s M) N (s P) (vcons X V) W (vcons X U).
cat1 : append _ _ _ vnil vnil vnil = append/nil.
str : cotype. scons : peano -> str -> str.
a : str = scons (s (s zero)) a.
wrap : str -> str = [x] scons zero x.
hh : str = wrap hh.
