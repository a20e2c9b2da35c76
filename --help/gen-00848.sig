nn : type.
nz : nn.
ns : nn -> nn.
three : nn = ns nz.
three2 : nn = ns (ns (ns nz)).
add : nn -> nn = [x] ns x.
term : type.
abs : (term -> term) -> term.
at : term -> term -> term.
sz : term -> nn -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (ns N1).
sz/lam : ({x} sz x (ns nz) -> sz (F x) N) -> sz (abs F) (ns N).
idt : term = abs ([v] at v v).
sz1 : sz idt (ns (ns (ns nz))) = sz/lam ([v] [k] sz/ap k k).
d : sz (abs ([v] v)) (ns three) = sz/lam ([v] [k] k).
impl : nn -> type.

wd : impl N = wd. 