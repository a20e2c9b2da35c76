%% random signature, 11 declarations
num : type.
z : num.
suc : num -> num.
three : num = suc (suc z).
f : num -> num = [v] suc v.
add : num -> num = [y] suc (suc (f y)).
tag : num -> type. lbl : {x} tag x.
holds : {m} tag m -> unknownname.
hd : holds (f z) (lbl z).   %% comment
unsolved : tag _.
