%% random signature, 9 declarations
nn : type.
zero : nn.
suc : nn -> nn.
add : nn -> nn -> nn -> type.
pz : add zero N N.
add/s : add M N P -> add (suc M) N (suc P).

sum : add (suc zero) (suc zero) (suc (suc zero)) = add/s pz.
sum2 : add (suc zero) (suc (suc (suc zero))) (suc (suc (suc (suc zero)))) = add/s pz.
sum3 : add (suc (suc zero)) zero (suc (suc zero)) = add/s (add/s pz).
