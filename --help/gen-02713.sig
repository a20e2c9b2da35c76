%% random signature, 20 declarations
nn : type.
z : nn.
succ : nn -> nn.
f : nn -> nn = [w] succ (succ (succ w)). dbl : nn -> nn = [v] succ (succ (succ (f v))).
stream : cotype.
sc : nn -> stream -> stream.
evens : stream = sc z zeros.
zeros : stream = sc (succ (succ z)) zeros2.
zeros2 : stream = sc z ones. ones : stream = evens.
from : nn -> stream = [x] sc x (from (succ x)).
all : stream = from z.   %% comment
pre : stream -> stream = [a] sc z a.
hh : stream = pre hh.
bad : nn = succ bad.
lab : nn -> type.
lbl : {x : nn} lab x.
use : {m} lab m -> type. hd : use (succ (succ (succ z))) (lbl (succ (succ z))).
