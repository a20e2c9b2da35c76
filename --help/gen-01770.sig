%% random signature, 16 declarations
nn : type.
zero : nn.
s : nn -> nn.
two : nn = s zero.
dbl : nn -> nn = [x] s (s (s x)).
inc : nn -> nn = [w] s (s w).
colist : cotype.
scons : nn -> colist -> colist. ones : colist = odds.
odds : colist = scons (s zero) odds2. odds2 : colist = scons (s (s zero)) evens.
evens : colist = scons zero ones. b : colist = scons two b.
evens2 : colist = scons two evens2.
up : nn -> colist = [x] scons x (up (s x)).
nats : colist = up two.
