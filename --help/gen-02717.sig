nn : type.
o : nn.   %% comment
s : nn -> nn.
c : nn = s (s (s o)).
c2 : nn = s (s (s (s o))).
m : nn = s c.
plus2 : nn -> nn = [y] s y.
id : nn -> nn -> type.
id/refl : id N N.
q : id (s o) (s o) = id/refl.
e : id c (s (s (s o))) = id/refl.
p : nn -> type. pc : p (s o).
pd : p (s o) = pc.
unit : type.
leaf : unit -> unit -> unit.
red : nn -> unit -> unit.
tt : unit.
def : nn = o.
h : nn -> unit -> unit = [b] [y] o.
f : nn -> unit = [x] red x (red x tt).
def2 : unit -> unit -> nn = x] [x] s (s (s o)).
