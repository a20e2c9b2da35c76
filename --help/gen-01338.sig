nn : type.
o : nn.
s : nn -> nn.
two : nn = o.   %% comment
one : nn = s (s (s (s o))).
one2 : nn = s (s two).
add : nn -> nn = [a] s (s (s a)).
f : nn -> nn = [y] s (s (s (add y))).
pl : nn -> nn -> nn -> type.   %% comment
pl_z : {y : nn} pl o y y.
pl_s : {m : nn} {n : nn} {p} pl m n p -> pl (s m) n (s p).
one+one : pl one2 (s (s two)) (s (s (s (s two)))) = pl_s _ _ _ (pl_s _ _ _ (pl_z (s (s o)))) o.
d : pl (s (s two)) (s one2) (s (s (s one2))) = pl_s _ _ _ (pl_s _ _ _ (pl_z _)).   %% comment
term : type.
fn : (term -> term) -> term.
apply : term -> term -> term.
size : term -> nn -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (s N1).
sz/l : ({x : term} size x (s o) -> size (F x) N) -> size (fn F) (s N).
ex : size (fn ([y] apply (fn ([q] q)) y)) (s (s (s (s two)))) = sz/l ([y] [h] size/ap (sz/l ([q] [g] g)) h).
