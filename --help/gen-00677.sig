num : type.
nz : num.
suc : num -> num.
exp : type.   %% comment
abs : (exp -> exp) -> exp.
apply : exp -> exp -> exp.
size : exp -> num -> type.
sa : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (suc N1).
sz/l : ({x} size x (suc nz) -> size (F x) N) -> size (abs F) (suc N).
ex : size (abs ([y] abs ([w] y))) (suc (suc (suc nz))) = sz/l ([y] [h] sz/l ([w] [g] h)). lab : num -> type.
mk : {n : num} lab n.
use : {m} lab m -> type.
hd : use _ (mk nz).
unit : type.
node : unit -> unit -> unit.
node2 : unit -> unit -> unit.
def : unit -> unit = [b] node (node (node2 (node2 b b) (node2 b b)) (node2 (node2 b b) (node b b))) (node2 (node b (node2 b b)) (node b (node2 b b))).
k : unit -> unit -> num = [b] [w] nz.
