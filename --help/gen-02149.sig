nn : type.
zero : nn. s : nn -> nn.
f : nn -> nn = [y] s y.
add : nn -> nn = [b] s (f b).
add2 : nn -> nn -> nn -> type.
add2_z : add2 zero N1 N1.
add2/s : add2 M N P -> add2 (s M) N (s P). one+one : add2 (s (s (s zero))) zero (f (add zero)) = add2/s (add2/s (add2/s add2_z)).
sum : add2 (f zero) (s (s (s zero))) (f (s (s (s zero)))) = add2/s add2_z.
d : add2 (s (s zero)) (s zero) (s (s (s zero))) = add2/s (add2/s add2_z).
dbl : nn -> nn -> type.
dbl/i : add2 N' N' M -> dbl N' M.
db : dbl (s (s (s zero))) (s (s (s (s (s (s zero)))))) = dbl/i (add2/s (add2/s (add2/s add2_z))).
id : nn -> nn -> type.
id/refl : id N N.
e : id zero zero = id/refl.
