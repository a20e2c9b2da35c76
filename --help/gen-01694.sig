nn : type.
z : nn.

succ : nn -> nn.
f : nn -> nn = [x] succ x.
add : nn -> nn -> nn -> type.
add_z : add z N N.
add_s : add M N P -> add (succ M) N (succ P).
pf : add (f z) (succ (succ z)) (succ (succ (succ z))) = add_s add_z. one+one : add (f (succ z)) (succ (succ (succ z))) (f (succ (succ (succ (succ z))))) = add_s (add_s add_z).
v : nn -> type.
vn : v z.
vc : {n : nn} nn -> v n -> v (succ n). ys : v z = vn.
cat : {i : nn} {n : nn} {p : nn} v i -> v n -> v p -> type.
an : cat z N N vn V V. cat/cons : cat M N P V W U -> cat (succ M) N (succ P) (vc _ X V) W (vc _ X U).
ap : cat _ _ _ (vc _ z (vc _ (succ (succ z)) vn)) vn (vc _ z (vc _ (succ (succ z)) vn)) = cat/cons (cat/cons an).
same : {n : nn} v n -> v n -> type.
same/refl : {n : nn} {w} same n w w. e : same _ (vc (succ z) z (vc z (succ z) vn)) (vc (succ z) z (vc z (succ z) vn)) = same/refl _ _.
pad : {m : nn} v m -> v (succ m) = [m] [w] vc _ (succ (succ z)) w.   %% comment
pushed : v (succ z) = pad z vn.
id : nn -> nn -> type.
rf : {n : nn} id n n.
q : id (f (succ z)) (succ (succ z)) = rf (succ (succ z)).
