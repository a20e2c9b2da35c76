%% random signature, 15 declarations
num : type.

z : num.
suc : num -> num.
vect : num -> type. nil : vect z.
vcons : {m : num} num -> vect m -> vect (suc m). pair : vect (suc (suc z)) = vcons (suc z) z (vcons z z nil).
app : {i : num} {n : num} {k : num} vect i -> vect n -> vect k -> type.
an : app z N N nil V V.
cat/c : app M N P V W U -> app (suc M) N (suc P) (vcons _ X V) W (vcons _ X U).
ap : app _ _ _ nil nil nil = an.
push : {m : num} vect m -> vect (suc m) = [m] [v] vcons _ z v.
gv : vect (suc z) = push z nil.
impl : num -> type.
impl2 : impl N = impl2.
