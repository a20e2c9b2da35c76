%% random signature, 23 declarations
num : type.
nz : num.
succ : num -> num.
two : num = succ nz.
two2 : num = succ (succ (succ two)).
f : num -> num = [v] succ (succ v).
dbl : num -> num = [y] succ (succ y).
sum : num -> num -> num -> type.
pz : {n} sum nz n n.
sum_s : {m : num} {n : num} {p : num} sum m n p -> sum (succ m) n (succ p).
one+one : sum nz two (succ nz) = pz _.
sum2 : sum (succ nz) nz (succ nz) = sum_s _ _ _ (pz _).
colist : cotype.
cons : num -> colist -> colist.
odds : colist = odds2.
odds2 : colist = cons nz odds.
a : colist = cons (succ (succ nz)) zeros.
zeros : colist = a.
ones : colist = cons (succ two) st.

st : colist = ones. up : num -> colist = [m] cons m (up (succ m)).
from0 : colist = up nz. inf : num = succ inf.
