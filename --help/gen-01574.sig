nn : type.
nz : nn. suc : nn -> nn.
three : nn = suc nz.
one : nn = suc (suc nz).
one2 : nn = nz.
plus : nn -> nn -> nn -> type.
plus/z : plus nz N N.   %% comment
plus_s : plus M N P -> plus (suc M) N (suc P).
der : plus (suc (suc (suc nz))) (suc (suc (suc nz))) (suc (suc (suc (suc (suc (suc nz)))))) = plus_s (plus_s (plus_s plus/z)).
d : plus nz one (suc (suc nz)) = plus/z.
dbl : nn -> nn -> type.

twice/i : plus N N M -> dbl N M.
dd : dbl (suc (suc (suc nz))) (suc (suc (suc (suc one)))) = twice/i (plus_s (plus_s (plus_s plus/z))).
stream : cotype.   %% comment
cons : nn -> stream -> stream.
zeros : stream = cons one2 zeros.
