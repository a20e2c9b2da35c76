num : type.
o : num. ns : num -> num.
eq : num -> num -> type. refl : {n : num} eq n n.
pf : eq (ns (ns (ns o))) (ns (ns (ns o))) = refl (ns (ns (ns o))).
eq1 : eq (ns (ns (ns o))) (ns (ns (ns o))) = refl (ns (ns (ns o))).
bool : type.
mk : bool.
mk2 : num -> bool -> bool.   %% comment
node : bool -> bool -> bool.
color : type.
ff : color -> bool -> color.
mk3 : num -> color -> color.
k : bool -> color -> num = [a] [a] o.
