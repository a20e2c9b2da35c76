%% random signature, 15 declarations
num : type.
o : num.
s : num -> num.
add : num -> num -> num -> type.
add_z : {n : num} add o n n.
add_s : {m : num} {n : num} {p : num} add m n p -> add (s m) n (s p).
sum : add o (s (s (s o))) (s (s (s o))) = add_z (s (s (s o))).
tag : num -> type.
lbl : {x : num} tag x.
holds : {y} tag y -> type. ok1 : holds _ (lbl o).
hx : tag _.
unit : type.
red : unit -> unit.
k : num -> num = [x] s o.
