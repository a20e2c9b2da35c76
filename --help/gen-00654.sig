%% random signature, 11 declarations
nn : type.
z : nn.
s : nn -> nn.
add : nn -> nn -> nn -> type.
add_z : add z N N. add/s : add M N P -> add (s M) N (s P).
der : add (s (s (s z))) (s z) (s (s (s (s z)))) = add/s (add/s (add/s add_z)).
der2 : add z (s (s z)) (s (s z)) = add_z.
double : nn -> nn -> type.
di : add N N M -> double N M.   %% comment
d2 : double (s (s (s z))) (s (s (s (s (s (s z)))))) = di (add/s (add/s (add/s add_z))).
