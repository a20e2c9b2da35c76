nn : type.
o : nn.
succ : nn -> nn.

one : nn = succ (succ (succ o)).

two : nn = succ (succ (succ o)). f : nn -> nn = [v] succ (succ v).
inc : nn -> nn = [v] succ (succ v). mark : nn -> type.
tagged : {x : nn} mark x.
use : {m} mark m -> type. hd : use _ (tagged o). hx : mark _.
