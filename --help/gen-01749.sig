%% random signature, 9 declarations
nn : type.
o : nn. suc : nn -> nn.
vect : nn -> type.
vn : vect o.
cons : nn -> vect N -> vect (suc N).
v : vect (suc (suc o)) = cons (suc o) (cons o vn).
ys : vect (suc (suc o)) = cons (suc o) (cons o vn).   %% comment
srt : nn -> type -> type.
