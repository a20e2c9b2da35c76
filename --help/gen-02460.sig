nn : type.   %% comment
zero : nn.
suc : nn -> nn.
three : nn = suc (suc (suc zero)).
dbl : nn -> nn = [y] suc (suc (suc y)).

h : nn = zero.
h2 : nn = zero.

k : nn -> nn -> nn = [a] [a] h2.
