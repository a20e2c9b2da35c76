num : type.   %% comment
z : num.
ns : num -> num.
plus : num -> num -> num -> type.
plus_z : {n} plus z n n.
plus_s : {m : num} {n : num} {p} plus m n p -> plus (ns m) n (ns p).   %% comment
sum : plus (ns (ns z)) z (ns (ns z)) = plus_s (ns z) z (ns z) (plus_s _ _ _ (plus_z z)).
one+one : plus (ns (ns (ns z))) (ns (ns z)) (ns (ns (ns (ns (ns z))))) = plus_s _ _ _ (plus_s _ _ _ (plus_s _ _ _ (plus_z _))).
one+one2 : plus (ns (ns (ns z))) z (ns (ns (ns z))) = plus_s _ _ _ (plus_s _ _ _ (plus_s _ _ _ (plus_z _))).
unit : type.
red : num -> unit.
red2 : unit.
color : type.
leaf : color.
k : num -> num -> unit = [b] [b] red z.
def : color -> color = [a] leaf.
k2 : color = def leaf.   %% comment
k3 : color -> unit = [w] red (ns (ns (ns z))).
