nn : type.
o : nn.
s : nn -> nn.
seq : cotype. sc : nn -> seq -> seq.
odds : seq = sc (s (s o)) a.
a : seq = sc (s (s o)) (sc (s o) b).
b : seq = sc (s o) (sc (s o) b2).
b2 : seq = odds.
odds2 : seq = b3.
b3 : seq = sc (s (s o)) (sc (s o) ones).
ones : seq = zeros.
zeros : seq = sc o odds2.
iter : nn -> seq = [m] sc m (iter (s m)).

from0 : seq = iter o.
