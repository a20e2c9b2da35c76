%% random signature, 11 declarations
num : type.
o : num.
succ : num -> num.

str : cotype. scons : num -> str -> str.
a : str = scons o a.
up : num -> str = [n] scons n (up (succ n)).
nats : str = up o.
wrap : str -> str = [y] scons o y.
loop : str = wrap loop.
inf : num = succ inf.   %% comment
