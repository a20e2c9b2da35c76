%% random signature, 12 declarations
nn : type.
z : nn.
s : nn -> nn.
add : nn -> nn -> nn -> type.
pz : add z N N. ps : add M N P -> add (s M) N (s P).
one+one : add (s (s (s z))) (s (s (s z))) (s (s (s (s (s (s z)))))) = ps (ps (ps pz)).
id : nn -> nn -> type.

id/refl : {n : nn} id n n.
eq1 : id z z = id/refl _.
pf : id (s (s (s z))) (s (s (s z))) = id/refl _.
e : id (s (s z)) (s (s z)) = id/refl _. 