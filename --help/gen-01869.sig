nn : type. zero : nn. succ : nn -> nn.
three : nn = succ (succ zero).
m : nn = succ (succ (succ zero)).
two : nn = zero.
inc : nn -> nn = [x] succ (succ x).
add : nn -> nn = [x] succ (inc x).
vec : nn -> type.
nil : vec zero.
vc : nn -> vec N -> vec (succ N). w : vec zero = nil.
term : type.
fn : (term -> term) -> term.
ap : term -> term -> term. size : term -> nn -> type. size/ap : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (succ N1).
sz/l : ({y : term} size y (succ zero) -> size (F y) N) -> size (fn F) (succ N).
idt : term = fn ([v] v).
ex : size idt (succ (succ two)) = sz/l ([v] [k] k).
sz1 : size (fn ([v] fn ([w] v))) (succ (succ (succ two))) = sz/l ([v] [k] sz/l ([w] [g] k)).

idt2 : term = fn ([y] ap y y).
sz1'2 : size idt2 (succ (succ (succ zero))) = sz/l ([y] [k] size/ap k k).
