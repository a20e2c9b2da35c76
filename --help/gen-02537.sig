nn : type. zero : nn.
s : nn -> nn.
same : nn -> nn -> type.
rf : {n : nn} same n n.
q : same zero zero = rf _. pf : same (s (s (s (s zero)))) (s (s (s (s zero)))) = rf _.
