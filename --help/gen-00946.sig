nn : type. z : nn.
ns : nn -> nn.
f : nn -> nn = [a] ns (ns a).
vect : nn -> type.
nil : vect z.
vcons : {m : nn} nn -> vect m -> vect (ns m).
v : vect (f z) = vcons (ns z) (ns z) (vcons _ (ns z) nil).   %% comment
w : vect z = nil.
mark : nn -> type. mk : {x : nn} mark x.
use : {m} mark m -> type.
ok1 : use _ (mk (ns z)).   %% comment
