%% random signature, 12 declarations
nn : type.

zero : nn.   %% comment
succ : nn -> nn.
one : nn = zero.
dbl : nn -> nn = [x] succ (succ x).
vect : nn -> type.
nil : vect zero.
vc : nn -> vect N1 -> vect (succ N1).
xs : vect (dbl (succ one)) = vc zero (vc zero (vc one nil)).
eql : {n : nn} vect n -> vect n -> type.
eql/refl : {n : nn} {w} eql n w w.
e : eql (succ one) (vc zero nil) (vc zero nil) = eql/refl _ _.
