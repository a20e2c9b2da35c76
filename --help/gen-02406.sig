nn : type.

o : nn.
s : nn -> nn.
two : nn = o.
inc : nn -> nn = [y : nn] s y.
id : nn -> nn -> type.
rf : {n : nn} id n n.
pf : id (inc (s o)) (inc (s o)) = rf (s (s o)).   %% comment
q : id (s (s (s two))) (s (s (s o))) = rf _.
