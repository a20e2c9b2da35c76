nn : type.
zero : nn.
s : nn -> nn.
c : nn = s zero.
f : nn -> nn = [a] s (s a).
tag : nn -> type.
mk : {n} tag n.
chk : {y} tag y -> type. ok1 : chk _ (mk zero).
