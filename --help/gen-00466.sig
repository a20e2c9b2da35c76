nn : type.
nz : nn.
s : nn -> nn.
m : nn = s nz.
m2 : nn = nz.
vect : nn -> type.
vnil : vect nz.
cons : {n} nn -> vect n -> vect (s n).
v : vect (s (s nz)) = cons _ (s m2) (cons _ (s nz) vnil).
cat : {i : nn} {n : nn} {k : nn} vect i -> vect n -> vect k -> type.
cat/n : cat nz N N vnil V V.
ac : cat M N P V W U -> cat (s M) N (s P) (cons _ X V) W (cons _ X U).
apd : cat (s nz) nz (s m2) (cons _ (s nz) vnil) vnil (cons _ (s nz) vnil) = ac cat/n.
same : {n : nn} vect n -> vect n -> type.
eqv/r : {n : nn} {w} same n w w.
ev : same _ (cons _ (s m2) vnil) (cons _ (s m2) vnil) = eqv/r _ _.
grow : {n : nn} vect n -> vect (s n) = [n] [w] cons _ (s m2) w.
pushed : vect (s m2) = grow nz vnil. 