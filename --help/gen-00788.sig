nn : type.
o : nn.
suc : nn -> nn.
vec : nn -> type.
vn : vec o.
cons : nn -> vec N -> vec (suc N).
pair : vec (suc o) = cons (suc (suc o)) vn.
eql : {n : nn} vec n -> vec n -> type.
er : eql _ V V.
ev : eql (suc o) (cons (suc o) vn) (cons (suc o) vn) = er. grow : {n : nn} vec n -> vec (suc n) = [n] [v] cons (suc o) v.
pushed : vec (suc (suc o)) = grow (suc o) (cons o vn).   %% comment
unit : type.
node : unit -> unit.
g : nn = o.
