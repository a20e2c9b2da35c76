nn : type.
o : nn.
succ : nn -> nn.
two : nn = succ (succ o).
one : nn = o. one2 : nn = succ (succ (succ o)).
lab : nn -> type.

mk : {x : nn} lab x.
use : {m} lab m -> type.

used : use _ (mk (succ (succ (succ one)))).
