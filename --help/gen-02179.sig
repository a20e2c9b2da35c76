nn : type.
zero : nn.
suc : nn -> nn.
c : nn = zero.
dbl : nn -> nn = [b] suc (suc (suc b)).

add : nn -> nn -> nn -> type.
pz : add zero N N.
add/s : add Mx N P -> add (suc Mx) N (suc P).
d : add (suc c) (suc zero) (suc (suc zero)) = add/s pz. der : add (suc (suc (suc c))) c (suc (suc (suc c))) = add/s (add/s (add/s (add/s pz))).   %% comment
sum : add zero (suc (suc (suc zero))) (suc (suc (suc c))) = pz.
