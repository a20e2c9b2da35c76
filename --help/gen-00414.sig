nn : type.
zero : nn.
succ : nn -> nn.
term : type.
fn : (term -> term) -> term.
ap : term -> term -> term.   %% comment
sz : term -> nn -> type.
sa : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (succ N1).
sz/l : ({x} sz x (succ zero) -> sz (F x) N) -> sz (fn F) (succ N). sz1 : sz (fn ([v] fn ([w] v))) (succ (succ (succ zero))) = sz/l ([v] [h] sz/l ([w] [g] h)).
d : sz (fn ([y] ap y y)) (succ (succ (succ zero))) = sz/l ([y] [h] sa h h).
term1 : term = fn ([y] y).
sz1'2 : sz term1 (succ (succ zero)) = sz/l ([y] [h] h).
mark : unknownname -> type.
lbl : {n : nn} mark n.
holds : {y} mark y -> type. ok1 : holds _ (lbl (succ (succ (succ zero)))).   %% comment
unsolved : mark _.
