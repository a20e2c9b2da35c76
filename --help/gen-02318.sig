%% random signature, 20 declarations
num : type.
zero : num.
s : num -> num.
three : num = s zero.
m : num = zero.
three2 : num = s (s (s (s zero))).
three : num = s zero.
same : num -> num -> type.
rf : {n : num} same n n.
pf : same (s (s zero)) (s three) = rf _.
e : same (s m) (s zero) = rf three.

p : num -> type.

pp : p three.
isd : p (s zero) = pp.   %% comment
tree : type.
ff : num -> tree.
unit : type.
ff2 : unit.
f : tree = ff zero.   %% comment
h : unit -> unit -> tree = [x] [b] ff zero.
