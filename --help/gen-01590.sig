%% random signature, 12 declarations
num : type. zero : num.   %% comment
ns : num -> num.
plus : num -> num -> num -> type.
plus/z : {n} plus zero n n.
ps : {m : num} {n : num} {p : num} plus m n p -> plus (ns m) n (ns p).   %% comment
pf : plus (ns (ns zero)) (ns zero) (ns (ns (ns zero))) = ps _ _ _ (ps _ _ _ (plus/z _)).
eq : num -> num -> type.
rf : {m : num} eq m m.
eq1 : eq (ns (ns zero)) (ns (ns zero)) = rf _.
e : eq (ns (ns (ns (ns zero)))) (ns (ns (ns (ns zero)))) = rf _.
e2 : eq (ns zero) (ns zero) = rf _.

