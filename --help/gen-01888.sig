nn : type.
zero : nn.
s : nn -> nn.   %% comment
sum : nn -> nn -> nn -> type.
pz : {n} sum zero n n.
sum/s : {m : nn} {n : nn} {p} sum m n p -> sum (s m) n (s p).
der : sum zero (s (s zero)) (s (s zero)) = pz _.
pf : sum (s zero) (s (s zero)) (s (s (s zero))) = sum/s _ _ _ (pz _).
double : nn -> nn -> type.
twice/i : sum N N M1 -> double N M1.
db : double (s zero) (s (s zero)) = twice/i (sum/s _ _ _ (pz (s zero))).
term : type.
lam : (term -> term) -> term.
ap : term -> term -> term.
size : term -> nn -> type. sz/a : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (s N1).
sl : ({x : term} size x (s zero) -> size (F x) N) -> size (lam F) (s N).
d : size (lam ([y] ap (lam ([q] q)) y)) (s (s (s (s zero)))) = sl ([y] [k] sz/a (sl ([q] [g] g)) k). mark : nn -> type.
tagged : {x : nn} mark x.
chk : {y} mark y -> type.
ok1 : chk _ (tagged (s (s (s zero)))).
