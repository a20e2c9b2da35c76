nn : type.
nz : nn.
succ : nn -> nn.
stream : cotype.
cons : nn -> stream -> stream. a : stream = cons nz a.
ones : stream = cons nz a2.
a2 : stream = odds.
odds : stream = cons (succ (succ nz)) ones.
b : stream = evens.
evens : stream = b2.
b2 : stream = cons (succ (succ nz)) b3. b3 : stream = cons (succ nz) b.   %% comment
