%% random signature, 22 declarations
num : type.
z : num.
succ : num -> num.
plus : num -> num -> num -> type. plus_z : plus z N N. plus_s : plus M N P -> plus (succ M) N (succ P).
pf : plus (succ z) z (succ z) = plus_z.
d : plus (succ z) z (succ z) = plus_s plus_z.
double : num -> num -> type.

double/i : plus N N M -> double N M. dd : double (succ (succ z)) (succ (succ (succ (succ z)))) = double/i (plus_s (plus_s plus_z)).
vect : num -> type.
nil : vect z.

cons : {m : num} num -> vect m -> vect (succ m).   %% comment
xs : vect (succ (succ (succ z))) = cons _ z (cons _ (succ (succ z)) (cons _ (succ (succ z)) nil)).
w : vect z = nil.
app : {m : num} {n : num} {p : num} vect m -> vect n -> vect p -> type.
cat/n : app z N N nil V V.
app/cons : app M N P V W U -> app (succ M) N (succ P) (cons _ X V) W (cons _ X U).
ap : app z z z nil nil nil = cat/n.
grow : {n : num} vect n -> vect (succ n) = [n] [v] cons _ (succ z) v.
pushed : vect (succ z) = grow z nil.
