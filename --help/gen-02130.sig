%% random signature, 17 declarations
num : type.
nz : num.
suc : num -> num.
m : num = nz.
three : num = suc nz.

m2 : num = suc (suc (suc (suc m))). sum : num -> num -> num -> type. sum/z : sum nz N' N'.
sum_s : sum M N P -> sum (suc M) N (suc P).
der : sum (suc (suc (suc nz))) (suc (suc nz)) (suc (suc (suc (suc (suc m))))) = sum_s (sum_s (sum_s sum/z)).
d : sum m (suc nz) (suc nz) = sum/z.
der2 : sum (suc three) m (suc (suc nz)) = sum_s (sum_s sum/z). unit : type. red : unit -> unit.
red2 : unit.
f : unit -> num = [b] red2.
g : num -> unit -> num = [a] [w] f red2.
