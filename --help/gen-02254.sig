nn : type.
zero : nn.
succ : nn -> nn.
m : nn = succ (succ (succ zero)).

dbl : nn -> nn = [w] succ (succ (succ w)).
bool : type.
ff : bool.
ff2 : bool.
node : bool.
f : bool -> bool -> nn = [x] [b] zero.
f2 : bool = ff.
f3 : bool = node.
srt : nn -> type -> type. 