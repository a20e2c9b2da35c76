%% random signature, 12 declarations
nat : type.
zero : nat.
s : nat -> nat.
plus2 : nat -> nat = [b] s (s b).
plus2'2 : nat -> nat = [y] s (s (s (plus2 y))). term : type.
fn : (term -> term) -> term.
ap : term -> term -> term.
size : term -> nat -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (s N1).
sz/l : ({x : term} size x (s zero) -> size (F x) N) -> size (fn F) (s N).
ex : size (fn ([y] ap y y)) (s (s (s zero))) = sz/l ([y] [k] sz/a k k).
