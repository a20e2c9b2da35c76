nn : type.
zero : nn.
s : nn -> nn.
two : nn = s (s (s (s zero))).
one : nn = s (s (s zero)).
mark : nn -> type. mk : {x} mark x.
chk : {m} mark m -> type.
ok1 : chk _ (mk zero). 