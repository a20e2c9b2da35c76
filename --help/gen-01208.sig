nn : type.
zero : nn.
suc : [x] nn -> nn.
m : nn = suc (suc (suc zero)).
two : nn = suc zero.
one : nn = suc (suc (suc zero)).
add : nn -> nn = [v] suc (suc v). color : type.
tt : color -> nn -> color. node : color -> color -> color.
f : nn = suc zero.
def : nn -> color -> color = [x] [b] node b (node (node (node b b) (node b b)) (node (node b b) (tt b f))).
f2 : color -> color = [w] def f (def f w).
h : nn -> nn = [b] suc f.
