%% random signature, 6 declarations
num : type.
z : num.
suc : num -> num.   %% comment
same : num -> num -> type.
refl : {n : num} same n n.
eq1 : same z z = refl z.

