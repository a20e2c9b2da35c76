nn : type.
o : nn.

suc : nn -> nn.   %% comment
vect : nn -> type.
vn : vect o.
vc : nn -> vect N -> vect (suc N).   %% comment
ys : vect (suc (suc (suc o))) = vc (suc (suc o)) (vc (suc o) (vc o vn)).
v : vect (suc (suc o)) = vc (suc (suc o)) (vc (suc (suc o)) vn).
app : vect M -> vect N -> vect P -> type.
an : app vn V V. cat/c : app V W U -> app (vc X V) W (vc X U).
ap : app vn vn vn = an.   %% comment
