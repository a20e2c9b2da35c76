num : type. o : num.
s : num -> num.   %% comment
add : num -> num -> num -> type. pz : add o N N.
add/s : add M N P -> add (s M) N (s P).
one+one : add (s o) o (s o) = add/s pz.
pf : add (s (s (s o))) (s (s o)) (s (s (s (s (s o))))) = add/s (add/s (add/s pz)).
der : add o (s (s o)) (s (s o)) = pz.

twice : num -> num -> type.
di : add N N M -> twice N M.
d2 : twice o o = di pz.
