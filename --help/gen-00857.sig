peano : type.
o : peano.
s : peano -> peano.   %% comment
add : peano -> peano -> peano -> type.   %% comment
add_z : add o N' N'. add/s : add M N P -> add (s M) N (s P).
pf : add (s o) (s (s (s o))) (s (s (s (s o)))) = add/s add_z. seq : cotype.
sc : peano -> seq -> seq.
a : seq = sc o (sc (s (s o)) a2).
a2 : seq = b.
b : seq = a.
wrap : seq -> seq = [x] sc o x. wrap : seq -> seq = [x] sc o x.
loop : seq = wrap loop.
