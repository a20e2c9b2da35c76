%% random signature, 17 declarations
num : type.

zero : num.
suc : num -> num.
one : num = suc (suc (suc (suc zero))).

m : num = zero.   %% comment
f : num -> num = [v] suc (suc v).
sum : num -> num -> num -> type.
pz : {n : num} sum zero n n.
sum_s : {m : num} {n : num} {p : num} sum m n p -> sum (suc m) n (suc p).   %% comment
one+one : sum (suc (suc (suc zero))) m (suc (suc (suc zero))) = sum_s _ _ _ (sum_s _ _ _ (sum_s _ _ _ (pz zero))).
pf : sum (suc zero) (suc m) (suc (suc m)) = sum_s zero (suc zero) (suc zero) (pz _). color : type.
leaf : num -> color.
h : num = zero.
def : color = leaf (suc (suc h)).
k : color = leaf zero.
def2 : color = k.
