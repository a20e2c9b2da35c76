num : type.
o : num. s : num -> num.
seq : cotype.
scons : num -> seq -> seq
st : seq = scons (s (s o)) (scons (s (s o)) st).
bad : num = s bad.

