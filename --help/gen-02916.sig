nn : type.

z : nn.   %% comment
s : nn -> nn.
exp : type. abs : (exp -> exp) -> exp.
apply : exp -> exp -> exp.
sz : exp -> nn -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (s N1).
sz/l : ({y : exp} sz y (s z) -> sz (F y) N) -> sz (abs F) (s N).
sz1 : sz (abs ([v] v)) (s z) = sz/l ([v] [h] h).
sz1'2 : sz (abs ([v] apply v v)) (s (s z)) = sz/l ([v] [h] sz/ap h h).
