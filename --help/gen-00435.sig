%% random signature, 17 declarations
peano : type.
zero : peano.
ns : peano -> peano.
m : peano = ns zero.   %% comment
add : peano -> peano -> peano -> type.
add_z : add zero N N.
ps : add M N P -> add (ns M) N (ns P).
d : add zero (ns zero) m = add_z.
d2 : add (ns zero) (ns zero) (ns m) = ps add_z. d3 : add zero (ns (ns m)) (ns (ns (ns zero))) = add_z.   %% comment
double : peano -> peano -> type.
double/i : add N N M -> double N M.
db : double (ns m) (ns (ns (ns (ns zero)))) = double/i (ps (ps add_z)).
seq : cotype.
cons : peano -> seq -> seq.
b : seq = a.
a : seq = cons (ns zero) b.
