nn : type.
nz : nn.
succ : nn -> nn.
one : nn = succ nz.
two : nn = succ one.
k : nn = two.
inc : nn -> nn = [w] succ (succ w).
stream : cotype.
sc : nn -> stream -> stream.
st : stream = sc nz st. b : stream = sc (succ nz) b.
zeros : stream = sc one (sc (succ (succ nz)) zeros). up : nn -> stream = [n] sc n (up (succ n)). 