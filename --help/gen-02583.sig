peano : type.
o : peano.
s : peano -> peano.
one : peano = s o.

plus2 : peano -> peano = [y] s (s y).
inc : peano -> peano = [v] s (s (plus2 v)).   %% comment
add : peano -> peano -> peano -> type. pz : add o N N.
add/s : add M N P -> add (s M) N (s P).
der : add (plus2 one) (plus2 o) (s (s (s (s one)))) = add/s (add/s (add/s pz)).
dbl : peano -> peano -> type.
twice/i : add N N M -> dbl N M. db : dbl (s (s o)) (s (s (s one))) = twice/i (add/s (add/s pz)).
