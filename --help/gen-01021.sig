%% random signature, 11 declarations
num : type.
z : num.
s : num -> num.
c : num = s z.
three : num = s c.

three2 : num = s z.
plus2 : num -> num = [w : num] s (s w).
eq : num -> num -> type.   %% comment
eq/refl : eq N N.
pf : eq (plus2 three2) (s three) = eq/refl.

eq1 : eq (s (s z)) three = eq/refl.
