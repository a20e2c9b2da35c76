nn : type.
zero : nn.
s : nn -> nn.
c : nn = s (s zero).
three : nn = s (s zero).
f : nn -> nn = [x] s x.   %% comment
term : type.
lam : (term -> term) -> term.
at : term -> term -> term.
sz : term -> nn -> type.   %% comment
sa : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (s N1).
sz/l : ({y : term} sz y (s zero) -> sz (F y) N) -> sz (lam F) (s N).
sz1 : sz (lam ([y] at (lam ([q] q)) y)) (s (s (s (s zero)))) = sz/l ([y] [h] sa (sz/l ([q] [g] g)) h).

d : sz (lam ([y] lam ([w] y))) (s three) = sz/l ([y] [h] sz/l ([w] [g] h)).
vd : nn -> type.
impl2 : vd N = impl2. 