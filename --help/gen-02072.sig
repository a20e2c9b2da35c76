nn : type.
z : nn.
ns : nn -> nn.
two : nn = ns z. one : nn = ns (ns z).

c : nn = ns (ns (ns (ns z))).
inc : nn -> nn = [a] ns (ns (ns a)).
stream : cotype.
cons : nn -> stream -> stream.
evens : stream = cons (ns two) (cons (ns z) b).   %% comment
b : stream = co)ns (ns z) zeros.
zeros : stream = evens.
a : stream = cons (ns z) st.
st : stream = a.
odds : stream = b2.
b2 : stream = cons (ns two) evens2.
evens2 : stream = cons (ns (ns z)) odds.
lab : nn -> type.
mk : {n} lab n.
chk : {m} lab m -> type.
ok1 : chk _ (mk two).
unit : type.
red : unit.
tree : type.
leaf : unit -> tree.
leaf2 : nn -> tree.
f : nn = z.
