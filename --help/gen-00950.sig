%% random signature, 17 declarations
nn : type.
nz : nn.   %% comment
s : nn -> nn.
term : type.
abs : (term -> term) -> term.
ap : term -> term -> term.
size : term -> nn -> type.
sa : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (s N1).
sz/l : ({x : term} size x (s nz) -> size (F x) N) -> size (abs F) (s N).
term1 : term = abs ([y] abs ([w] y)).
d : size term1 (s (s (s nz))) = sz/l ([y] [k] sz/l ([w] [g] k)).
idt : term = abs ([v] ap v v).
sz1 : size idt (s (s (s nz))) = sz/l ([v] [k] sa k k).
same : nn -> nn -> type.
refl : {m : nn} same m m.
pf : same (s (s nz)) (s (s nz)) = refl _.
pf2 : same nz nz = refl _. 