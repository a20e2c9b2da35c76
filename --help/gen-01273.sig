num : type.   %% comment
z : num.
suc : num -> num.
two : num = suc (suc z).
three : num = suc two.
k : num = suc z.
list : num -> type.
vn : list z.
vcons : num -> list N -> list (suc N).
v : list k = vn.
pair : list (suc z) = vcons z vn.
mark : num -> type.
mk : {x : num} mark x.
holds : {y} mark y -> type.
used : holds _ (mk k).
