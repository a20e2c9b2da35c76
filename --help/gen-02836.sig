num : type.
z : num.
ns : num -> num.
exp : type.   %% comment
fn : (exp -> exp) -> exp.
at : exp -> exp -> exp.
sz : exp -> num -> type.
sa : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (ns N1).
sz/lam : ({x : exp} sz x (ns z) -> sz (F x) N) -> sz (fn F) (ns N).
idt : exp = fn ([v] at v v).
ex : sz idt (ns (ns (ns z))) = sz/lam ([v] [h] sa h h). 