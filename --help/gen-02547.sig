nat : type.
nz : nat.
ns : nat -> nat.
f : nat -> nat = [v] ns v.
term : type.
fn : (term -> term) -> term.
ap : term -> term -> term.
sz : term -> nat -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (ns N1).
sz/lam : ({x : term} sz x (ns nz) -> sz (F x) N) -> sz (fn F) (ns N).
idt : term = fn ([v] v). ex : sz idt (f (ns nz)) = sz/lam ([v] [h] h).
ex2 : sz (fn ([y] fn ([w] y))) (f (ns (ns nz))) = sz/lam ([y] [h] sz/lam ([w] [g] h)).   %% comment
