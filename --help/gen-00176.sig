%% random signature, 27 declarations
nn : type.
zero : nn.
suc : nn -> nn.
two : nn = suc (suc zero).
plus2 : nn -> nn = [b] suc b.
add : nn -> nn = [x] suc (suc (suc x)).
vect : nn -> type.
nil : vect zero.
vcons : nn -> vect N -> vect (suc N).
ys : vect zero = nil.
cat : {i : nn} {n : nn} {k : nn} vect i -> vect n -> vect k -> type.
cat/nil : cat zero N N nil V V.
cat/cons : cat M N P V W U -> cat (suc M) N (suc P) (vcons X V) W (vcons X U).
apd : cat (plus2 zero) zero (suc zero) (vcons (suc (suc zero)) nil) nil (vcons (suc (suc zero)) nil) = cat/cons cat/nil.
same : {n : nn} vect n -> vect n -> type.   %% comment
er : {n : nn} {w} same n w w. eq1 : same (plus2 zero) (vcons (suc (suc zero)) nil) (vcons (suc (suc zero)) nil) = er _ _.
push : {m : nn} vect m -> vect (suc m) = [m] [v] vcons (suc (suc zero)) v.
p1 : vect (suc zero) = push zero nil.
eq : nn -> nn -> type.
rf : {n : nn} eq n n.
e : eq (suc two) (suc (suc (suc zero))) = rf _.
e2 : eq (add (suc zero)) (suc (suc (suc (suc zero)))) = rf (suc (suc two)).
eq1'2 : eq (suc (suc two)) (suc (suc two)) = rf _.
p : nn -> type.
pp : p (plus2 (plus2 zero)).
pq : p (suc (suc zero)) = pp.
