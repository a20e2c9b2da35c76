%% random signature, 18 declarations
num : type.
z : num.
ns : num -> num.
id : num -> num -> type.
id/refl : {n : num} id n n.
e : id (ns (ns z)) (ns (ns z)) = id/refl _.
eq1 : id (ns (ns z)) (ns (ns z)) = id/refl _.
q : id (ns z) (ns z) = id/refl (ns z).

bool : type.
tt : bool.
tt2 : bool.
unit : type.
tt3 : unit -> unit. red : unit -> num -> unit.
node : bool -> bool -> unit.
h : bool -> num -> bool = [b] [w] tt2.
def : bool -> num -> unit = [w : num] [w] red (tt3 (red (node tt2 tt) z)) (ns z).
f : unit -> num = [w] z.

