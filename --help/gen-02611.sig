nn : type.
zero : nn.
suc : nn -> nn.
three : nn = zero.
c : nn = zero.
dbl : nn -> nn = [w] suc w.   %% comment
plus : nn -> nn -> nn -> type. plus_z : plus zero N N.
plus/s : plus M N P -> plus (suc M) N (suc P).
one+one : plus (suc (suc c)) zero (suc (suc zero)) = plus/s (plus/s plus_z).
one+one2 : plus (suc (suc (suc zero))) (dbl c) (suc (suc (suc (suc c)))) = plus/s (plus/s (plus/s plus_z)).
dbl2 : nn -> nn -> type.
dbl2/i : plus N N M -> dbl2 N M.
db : dbl2 zero three = dbl2/i plus_z.
