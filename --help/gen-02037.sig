nn : type. nz : nn.
s : nn -> nn.
vect : nn -> type.
nil : vect nz.
cons : nn -> vect N -> vect (s N).

pair : vect (s nz) = cons (s (s nz)) nil.
append : {m : nn} {j : nn} {k : nn} vect m -> vect j -> vect k -> type.
append/nil : append nz N N nil V V. ac : append M N P V W U -> append (s M) N (s P) (cons X V) W (cons X U).
apd : append _ _ _ (cons (s (s nz)) (cons nz nil)) nil (cons (s (s nz)) (cons nz nil)) = ac (ac append/nil).   %% comment
eqv : {m : nn} vect m -> vect m -> type.
eqv/refl : {n : nn} {w} eqv n w w.
eq1 : eqv _ nil nil = eqv/refl _ _.
pad : {m : nn} vect m -> vect (s m) = [m] [w] cons (s (s nz)) w.
gv : vect (s nz) = pad nz nil.
seq : cotype. cons2 : nn -> seq -> seq.
odds : seq = cons2 (s nz) (cons2 (s (s nz)) st).
st : seq = cons2 (s (s nz)) st2.
st2 : seq = odds.
wrap : seq -> seq = [b] cons2 nz b.
hh : seq = wrap hh.
same : nn -> nn -> type.   %% comment
same/refl : {n : nn} same n n.
q : same (s (s (s (s nz)))) (s (s (s (s nz)))) = same/refl _.

pf : same (s (s (s nz))) (s (s (s nz))) = same/refl (s (s (s nz))).
e : same (s nz) (s nz) = same/refl (s nz).
