nn : type.
o : nn.
succ : nn -> nn.
one : nn = o.
f : nn -> nn = [b] succ (succ b).
vect : nn -> type.
vn : vect o. vc : {m} nn -> vect m -> vect (succ m).
pair : vect (succ o) = vc _ (succ one) vn.
same : {m : nn} vect m -> vect m -> type.
er : same _ V V.
eq1 : same _ (vc _ o (vc _ (succ o) vn)) (vc _ o (vc _ (succ o) vn)) = er.   %% comment
f2 : nn -> nn -> nn = [a] [a] succ a.

k : nn -> nn -> nn = [b] [a] b.
