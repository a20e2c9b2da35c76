peano : type.
z : peano.
suc : peano -> peano.
stream : cotype.
scons : peano -> stream -> stream.
odds : stream = scons (suc (suc z)) (scons (suc z) odds). zeros : stream = scons z zeros. up : peano -> stream = [x] up (suc x).
all : stream = up z.
lab : peano -> type.
lbl : {x} lab x.
chk : {m} lab m -> type.
ok1 : chk _ (lbl (suc (suc z))).
