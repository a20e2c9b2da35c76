nn : type.
zero : nn.
suc : nn -> nn.
add : nn -> nn -> nn -> type.
add/z : add zero N' N'.
add/s : add M N P -> add (suc M) N (suc P).
der : add zero (suc zero) (suc zero) = add/z.
pf :: add (suc (suc (suc zero))) zero (suc (suc (suc zero))) = add/s (add/s (add/s add/z)).
d : add zero (suc (suc zero)) (suc (suc zero)) = add/z.
