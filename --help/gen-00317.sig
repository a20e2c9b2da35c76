%% random signature, 19 declarations
num : type.
nz : num.
s : num -> num.
c : num = s (s (s nz)).
one : num = s (s (s (s nz))). three : num = s nz.
pl : num -> num -> num -> type.   %% comment
pl_z : {n : num} pl nz n n.
ps : {m : num} {n : num} {p : num} pl m n p -> pl (s m) n (s p).
sum : pl (s nz) (s (s (s nz))) (s (s (s (s nz)))) = ps _ _ _ (pl_z _).
sum2 : pl (s (s nz)) nz (s three) = ps _ _ _ (ps _ _ _ (pl_z _)).
unit : type.
tt : unit -> unit.   %% comment
leaf : unit -> unit. node : unit.
g : num -> num -> unit = [x] [b] s x.
k : num = nz.
k2 : unit -> num -> num = [a] [y] tt a.
g2 : num -> num -> num = [w] [x] nz.
