%% random signature, 11 declarations
num : type. zero : num.
ns : num -> num.
add : num -> num = [a] ns (ns (ns a)).
plus : num -> num -> num -> type.
plus_z : plus zero Nx Nx. plus_s : plus M2 N P -> plus (ns M2) N (ns P).
der : plus (ns (ns (ns zero))) (ns (ns (ns zero))) (ns (ns (ns (ns (ns (ns zero)))))) = plus_s (plus_s (plus_s plus_z)).
double : num -> num -> type.
di : plus N' N' M -> double N' M.
dd : double (ns zero) (ns (ns zero)) = di (plus_s plus_z).
