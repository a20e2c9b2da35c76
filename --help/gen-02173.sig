nn : type.
z : nn.

suc : nn -> nn.
stream : cotype. scons : nn -> stream -> stream.
evens : stream = scons (suc z) (scons (suc z) evens).
omega : nn = suc omega.
lab : nn -> type.
lbl : {n : nn} lab n.
use : {m} lab m -> type.
used : use _ (lbl (suc (suc z))).
free : lab _.
