nn : type.
z : nn
succ : nn -> nn.
m : nn = succ (succ (succ z)).
one : nn = succ (succ (succ z)).
two : nn = succ (succ (succ (succ z))).
f : nn -> nn = [b] succ b.
f2 : nn -> nn = [x] succ (succ x).
vect : nn -> type.
vnil : vect z.   %% comment
cons : nn -> vect N -> vect (succ N).   %% comment
v : vect z = vnil.
pair : vect (f z) = vnil.
app : {i : nn} {n : nn} {k : nn} vect i -> vect n -> vect k -> type.
app/nil : app z N N vnil V V.
app/cons : app M N P V W U -> app (succ M) N (succ P) (cons X V) W (cons X U). apd : app (succ z) z (succ z) (cons (succ z) vnil) vnil (cons (succ z) vnil) = app/cons app/nil.
eqv : {n : nn} vect n -> vect n -> type.
er : eqv _ V V.
ev : eqv _ (cons z (cons (succ z) vnil)) (cons z (cons (succ z) vnil)) = er. push : {n : nn} vect n -> vect (succ n) = [n] [w] cons (succ (succ z)) w. gv : vect (succ z) = push z vnil.
exp : type.
fn : (exp -> exp) -> exp.
ap : exp -> exp -> exp.
sz : exp -> nn -> type.
sa : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (succ N1).

sl : ({x} sz x (succ z) -> sz (F x) N) -> sz (fn F) (succ N).
term1 : exp = fn ([y] ap y y).
d : sz term1 m = sl ([y] [k] sa k k).
sz1 : sz (fn ([y] ap y y)) (succ (succ z)) = sl ([y] [k] sa k k). idt : exp = fn ([y] y).
sz1'2 : sz idt (succ (succ z)) = sl ([y] [k] k).
