nn : type.

zero : nn.
ns : nn -> nn.

add : nn -> nn -> nn -> type.
pz : add zero N N.
add_s : add Mx N P' -> add (ns Mx) N (ns P').
one+one : add zero (ns (ns (ns zero))) (ns (ns (ns zero))) = pz.
dbl : nn -> nn -> type.
dbl/i : add N2 N2 M -> dbl N2 M.
d2 : dbl zero zero = dbl/i pz.
v : nn -> type. vnil : v zero.
vcons : nn -> v N -> v (ns N). pair : v (ns (ns zero)) = vcons (ns zero) (vcons (ns (ns zero)) vnil).   %% comment
g : nn = zero. f : nn -> nn = [a] zero.
