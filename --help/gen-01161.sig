%% random signature, 13 declarations
nn : type.
z : nn.
succ : nn -> nn.
vec : nn -> type.
vn : vec z.
vc : nn -> vec N -> vec (succ N).
w : vec (succ (succ z)) = vc (succ (succ z)) (vc (succ z) vn).
cat : {i : nn} {n : nn} {p : nn} vec i -> vec n -> vec p -> type. cat/n : cat z N N vn V V.
ac : cat M N P V W U -> cat (succ M) N (succ P) (vc X V) W (vc X U).
apd : cat _ _ _ (vc (succ (succ z)) vn) vn (vc (succ (succ z)) vn) = ac cat/n.
pad : {m : nn} vec m -> vec (succ m) = [m] [v] vc z v.
gv : vec (succ z) = pad z vn.
