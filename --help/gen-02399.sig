peano : type.
z : peano.
ns : peano -> peano.
one : peano = ns (ns (ns (ns z))).
c : peano = ns (ns (ns z)).
plus2 : peano -> peano = [x] ns (ns x).
plus2'2 : peano -> peano = [a] ns (ns (plus2 a)).
colist : cotype. cons : peano -> colist -> colist. a : colist = cons (ns z) a2.
a2 : colist = a3.
a3 : colist = cons (ns (ns z)) a4.
a4 : colist = a.
zeros : colist = cons (ns z) zeros2.
zeros2 : colist = zeros.
a5 : colist = cons (ns z) b.
b : colist = cons (ns z) a5.
iter : peano -> colist = [x] cons x (iter (ns x)).
all : colist = iter z.
term : type.
fn : (term -> term) -> term.
apply : term -> term -> term.
sz : term -> peano -> type. sz/a : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (ns N1).
sz/l : ({x} sz x (ns z) -> sz (F x) N) -> sz (fn F) (ns N).   %% comment
idt : term = fn ([v] v).   %% comment
d : sz idt (ns (ns (ns z))) = sz/l ([v] [h] h).
