nn : type.
z : nn.
suc : nn -> nn.
vect : nn -> type.
vnil : vect z.
vcons : nn -> vect N -> vect (suc N).
v : vect (suc (suc (suc z))) = vcons (suc (suc z)) (vcons (suc z) (vcons (suc z) vnil)). v2 : vect (suc (suc z)) = vcons (suc (suc z)) (vcons (suc (suc z)) vnil).
eql : {m : nn} vect m -> vect m -> type.
eqv/r : {n : nn} {w} eql n w w.
ev : eql _ vnil vnil = eqv/r _ _.

stream : cotype.
scons : nn -> stream -> stream.
b : stream = scons z b.

