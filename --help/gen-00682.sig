%% random signature, 19 declarations
nat : type. o : nat. s : nat -> nat.
exp : type.
abs : (exp -> exp) -> exp. ap : exp -> exp -> exp.
sz : exp -> nat -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (s N1).
sz/l : ({x : exp} sz x (s o) -> sz (F x) N) -> sz (abs F) (s N).
term1 : exp = abs ([v] ap v v).
sz1 : sz term1 (s (s o)) = sz/l ([v] [h] sz/a h h).
eq : nat -> nat -> type.
eq/refl : eq N N.
eq1 : eq (s (s (s o))) (s (s (s o))) = eq/refl.
lab : nat -> type.
tagged : {x : nat} lab x.
chk : {m} lab m -> type. used : chk _ (tagged (s (s (s o)))).
hx : lab _.
