nn : type.   %% comment
z : nn.
succ : nn -> nn.
f : nn -> nn = [w] succ z. f2 : nn -> nn = [w] z. 