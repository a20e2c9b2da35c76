nn : type.
o : nn.
ns : nn -> nn.
c : nn = o.
m : nn = ns (ns (ns c)).
c2 : nn = ns (ns (ns o)).
inc : nn -> nn = [a] ns a.
plus2 : nn -> nn = [y] ns (ns y).
seq : cotype.
scons : nn -> seq -> seq.
a : seq = scons (ns c) a.
odds : seq = scons (ns c) a2.
a2 : seq = scons o b.
b : seq = scons (ns (ns o)) (scons (ns o) odds).
st : seq = scons (ns (ns o)) (scons (ns (ns o)) st).
count : nn -> seq = [n] scons n (count (ns n)).
bad : nn = ns bad.
term : type.
lam : (term -> term) -> term. apply : term -> term -> term.
depth : term -> nn -> type.

sz/a : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (ns N1).
depth/lam : ({x} depth x (ns o) -> depth (F x) N) -> depth (lam F) (ns N).
sz1 : depth (lam ([v] apply (lam ([q] q)) v)) (ns (ns (ns (ns o)))) = depth/lam ([v] [k] sz/a (depth/lam ([q] [g] g)) k).
idt : term = lam ([y] lam ([w] y)).
ex : depth idt (ns (ns (ns o))) = depth/lam ([y] [k] depth/lam ([w] [g] k)).
