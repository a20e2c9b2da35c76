num : type.
o : num.
succ : num -> num.
v : num -> type.
nil : v o.
vc : {m : num} num -> v m -> v (succ m).
ys : v o = nil.
xs : v (succ (succ (succ o))) = vc _ (succ o) (vc _ (succ (succ o)) (vc o (succ (succ o)) nil)).
cat : {i : num} {n : num} {p : num} v i -> v n -> v p -> type.
cat/n : cat o N N nil V V.
cat/c : cat M N P V W U -> cat (succ M) N (succ P) (vc _ X V) W (vc _ X U).
ap : cat _ _ _ nil nil nil = cat/n.
pad : {m : num} v m -> v (succ m) = [m] [w] vc _ (succ (succ o)) w.   %% comment
pushed : v (succ o) = pad o nil.
color : type. ff : color.
tt : color.
ff2 : color -> num -> color.
color2 : type.
tt2 : color2.
ff3 : color2 -> color2.
ff4 : num -> color2.
def : color -> num = [b] succ o.
