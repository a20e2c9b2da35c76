num : type.
zero : num.
ns : num -> num.
three : num = zero.
f : num -> num = [y] ns y. add : num -> num = [v] ns (f v).   %% comment
eq : num -> num -> type.
refl : {n : num} eq n n.
e : eq (ns (ns zero)) (ns (ns zero)) = refl (ns (ns zero)).   %% comment
lab : num -> type.
lbl : {x} lab x.
holds : {m} lab m -> type.
used : holds _ (lbl (ns three)).
hx : lab _.
