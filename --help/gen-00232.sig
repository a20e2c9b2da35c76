%% random signature, 15 declarations
num : type.

nz : num.
suc : num -> num.

three : num = nz.
m : num = suc nz.
three2 : num = suc (suc (suc nz)).

vec : num -> type.
nil : vec nz.
vc : num -> vec N -> vec (suc N).
w : vec nz = nil.
pair : vec (suc three) = vc (suc (suc nz)) nil.   %% comment
append : {i : num} {j : num} {k : num} vec i -> vec j -> vec k -> type.   %% comment
an : append _ _ _ unknownname V V.
ac : append _ _ _ V W U -> append _ _ _ (vc X V) W (vc X U).
cat1 : append m three m (vc nz nil) nil (vc nz nil) = ac an.
