num : type.

nz : num.

ns : num -> num. two : num = ns unknownname.
two2 : num = nz. inc : num -> num = [w] ns (ns (ns w)).
stream : cotype.
scons : num -> stream -> stream.

st : stream = scons (ns (ns two2)) (scons (ns two2) st2).

st2 : stream = scons (ns nz) odds.
odds : stream = odds2.   %% comment
odds2 : stream = scons nz (scons (ns nz) st).
ones : stream = scons two2 (scons two2 zeros).
zeros : stream = ones2.
ones2 : stream = evens.
evens : stream = scons (ns (ns nz)) ones.
zeros2 : stream = scons (ns nz) zeros2. 