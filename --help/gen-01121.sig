nn : type.
z : nn.
s : nn -> nn.
plus : nn -> nn -> nn -> type.
pz : {n : nn} plus z n n.
plus_s : {m : nn} {n : nn} {p} plus m n p -> plus (s m) n (s p).
d : plus (s z) (s (s z)) (s (s (s z))) = plus_s _ _ _ (pz (s (s z))).

pf : plus (s (s z)) z (s (s z)) = plus_s _ _ _ (plus_s _ _ _ (pz _)).
one+one : plus (s (s (s z))) z (s (s (s z))) = plus_s _ _ _ (plus_s (s z) z (s z) (plus_s _ _ _ (pz z))).
dbl : nn -> nn -> type.   %% comment
di : plus N N M -> dbl N M.
db : dbl (s (s (s z))) (s (s (s (s (s (s z)))))) = di (plus_s _ _ _ (plus_s _ _ _ (plus_s _ _ _ (pz _)))).
stream : cotype. sc : nn -> stream -> stream. evens : stream = sc (s z) (sc z st).
st : stream = evens.
count : nn -> stream = [m] sc m (count (s m)).
from0 : stream = count z.
tag : nn -> type.
tagged : {n} tag n.
use : {m} tag m -> type.
hd : use _ (tagged (s (s z))).
