nat : type.
nz : nat. s : nat -> nat.
one : nat = s (s (s (s nz))).
three : nat = one.
m : nat = nz.
plus2 : nat -> nat = [a] s (s a).
vect : nat -> type. vnil : vect nz. cons : nat -> vect N2 -> vect (s N2).   %% comment
ys : vect (s (s (s nz))) = cons (s (s nz)) (cons (s (s nz)) (cons nz vnil)).
append : {i : nat} {n : nat} {k : nat} vect i -> vect n -> vect k -> type. cat/n : append _ _ _ vnil V V.
cat/c : append _ _ _ V W U -> append _ _ _ (cons X V) W (cons X U).
cat1 : append _ _ _ (cons nz (cons nz vnil)) vnil (cons nz (cons nz vnil)) = cat/c (cat/c cat/n).
unit : type.

leaf : unit.
node : unit.
node2 : unit -> unit.
color : type.
node3 : color.
red : color.   %% comment
tt : color.
k : nat -> color -> unit = [x] [w] node2 leaf.
def : color = tt.
f : unit -> nat -> unit = [w] [x] node.
