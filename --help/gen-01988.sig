%% random signature, 12 declarations
nat : type.
zero : nat.
s : nat -> nat.
plus : nat -> nat -> nat -> type.
plus_z : plus zero N N.
plus/s : plus M N P -> plus (s M) N (s P).
one+one : plus (s (s (s zero))) (s (s (s zero))) (s (s (s (s (s (s zero)))))) = plus/s (plus/s (plus/s plus_z)).
sum : plus (s (s zero)) (s (s (s zero))) (s (s (s (s (s zero))))) = plus/s (plus/s plus_z).
one+one2 : plus (s (s (s zero))) (s (s zero)) (s (s (s (s (s zero))))) = plus/s (plus/s (plus/s plus_z)).
dbl : nat -> nat -> type.
di : plus N N Mx -> dbl N Mx.
dd : dbl (s (s (s zero))) (s (s (s (s (s (s zero)))))) = di (plus/s (plus/s (plus/s plus_z))). 