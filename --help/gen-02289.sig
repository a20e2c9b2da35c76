%% random signature, 14 declarations
nn : type.
zero : nn.
s : nn -> nn.
two : nn = s zero.
m : nn = s (s (s (s zero))).
f : nn -> nn = [a] s (s a).
add : nn -> nn -> nn -> type.
pz : add zero N N.
add/s : add M N P -> add (s M) N (s P).

sum : add (s (s two)) (s zero) (f (s two)) = add/s (add/s (add/s pz)). pf : add (s zero) two (s (s zero)) = add/s pz.
double : nn -> nn -> type. twice/i : add N N M -> double N M.
dd : double (s zero) (f zero) = twice/i (add/s pz).
