%% random signature, 12 declarations
nat : type.
zero : nat.
s : nat -> nat.
exp : type.
fn : (exp -> exp) -> exp. apply : exp -> exp -> exp.
sz : exp -> nat -> type.
sa : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (s N1). sl : ({x} sz x (s zero) -> sz (F x) N) -> sz (fn F) (s N).
ex : sz (fn ([y] y)) (s (s zero)) = sl ([y] [k] k).
term1 : exp = fn ([v] apply v v).
d : sz term1 (s (s (s zero))) = sl ([v] [k] sa k k).
