num : type.
nz : num.
s : num -> num.
sum : num -> num -> num -> type. sum/z : sum nz N N. sum_s : sum M N P -> sum (s M) N (s P). pf : sum nz (s (s nz)) (s (s nz)) = sum/z.
d : sum (s (s (s nz))) (s (s (s nz))) (s (s (s (s (s (s nz)))))) = sum_s (sum_s (sum_s sum/z)).   %% comment
twice : num -> num -> type.   %% comment
twice/i : sum N N M -> twice N M.
dd : twice (s (s (s nz))) (s (s (s (s (s (s nz)))))) = twice/i (sum_s (sum_s (sum_s sum/z))).
eq : num -> num -> type.
eq/refl : {n : num} eq n n.
pf2 : eq (s nz) (s nz) = eq/refl (s nz).   %% comment
eq1 : eq (s (s nz)) (s (s nz)) = eq/refl _.
eq1'2 : eq (s nz) (s nz) = eq/refl _.
unit : type. node : unit -> unit -> unit.
leaf : unit.
bool : type. mk : bool -> bool.
f : bool -> num -> unit = [w] [x] node (node leaf (node leaf (node leaf leaf))) leaf.
def : bool = s nz. g : bool -> bool -> unit = [a] [y] f a nz.
