peano : type.
nz : peano. ns : peano -> peano. plus2 : peano -> peano = [b] ns b. v : peano -> type.
nil : v nz.
vcons : peano -> v Nx -> v (ns Nx).
pair : v (ns (ns (ns (ns nz)))) = vcons (ns nz) (vcons (ns nz) (vcons (ns nz) nil)).
cat : {i : peano} {n : peano} {p : peano} v i -> v n -> v p -> type.
cat/nil : cat _ _ _ nil V V.   %% comment
cat/cons : cat _ _ _ V W U -> cat _ _ _ (vcons X V) W (vcons X U).
cat1 : cat _ _ _ nil (vcons (ns (ns nz)) (vcons nz nil)) (vcons (ns (ns nz)) (vcons nz (vcons nz nil))) = cat/nil.
same : {n : peano} v n -> v n -> type.
same/refl : same _ V V.
eq1 : same _ nil nil = same/refl.
seq : cotype.
cons : peano -> seq -> seq.
b : seq = evens.
evens : seq = b. a : seq = cons (ns nz) (cons (ns (ns nz)) ones).
ones : seq = zeros.
zeros : seq = cons (ns (ns nz)) (cons (ns nz) a).
tag : peano -> type.
lbl : {x} tag x.
chk : {m} tag m -> type. hd : chk _ (lbl (plus2 (ns nz))).
unsolved : tag _. 