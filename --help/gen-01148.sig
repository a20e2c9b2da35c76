%% random signature, 23 declarations
num : type.
o : num.
ns : num -> num.   %% comment
one : num = ns o.
c : num = ns (ns (ns o)).
seq : cotype. sc : num -> seq -> seq.
b : seq = sc o b.
ones : seq = ones2.
ones2 : seq = ones3.
ones3 : seq = sc o ones.
zeros : seq = sc o zeros.   %% comment
color : type.
leaf : color.
ff : color.
mk : num -> color -> color.
bool : type.

ff2 : num -> bool. ff3 : bool -> num -> bool. f : num = o.
f2 : bool = ff3 (ff2 (ns o)) o.
f3 : num = ns (ns (ns o)). g : color -> bool = [w] f2.
