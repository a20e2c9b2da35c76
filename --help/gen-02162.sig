nn : type.
nz : nn.
suc : nn -> nn.
stream : cotype.
cons : nn -> stream -> stream.
evens : stream = cons nz (cons (suc (suc nz)) ones).
ones : stream = cons (suc (suc nz)) (cons (suc (suc nz)) b).
b : stream = evens.
st : stream = cons (suc (suc nz)) st.
b2 : stream = odds.

odds : stream = b3. b3 : stream = cons (suc (suc nz)) ones2. ones2 : stream = b2.
from : nn -> stream = [n] from (suc n).
nats : stream = from nz.
f : nn -> nn -> nn = [x] [x] suc x nz.

srt : nn -> type -> type.
