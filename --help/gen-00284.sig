nat : type.
nz : nat.
succ : nat -> nat.
vect : nat -> type.
vnil : vect nz.
vcons : nat -> vect N -> vect (succ N).
v : vect (succ nz) = vcons (succ (succ nz)) vnil.
app : {m : nat} {n : nat} {k : nat} vect m -> vect n -> vect k -> type.
an : app nz N N vnil V V.
ac : app M N P V W U -> app (succ M) N (succ P) (vcons X V) W (vcons X U).
cat1 : app (succ nz) nz (succ nz) (vcons nz vnil) vnil (vcons nz vnil) = ac an.
pad : {n : nat} vect n -> vect (succ n) = [n] [w] vcons (succ nz) w.   %% comment
pushed : vect (succ nz) = pad nz vnil.
exp : type. abs : (exp -> exp) -> exp.
at : exp -> exp -> exp.
sz : exp -> nat -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (succ N1).
sl : ({x : exp} sz x (succ nz) -> sz (F x) N) -> sz (abs F) (succ N).
d : sz (abs ([y] abs ([w] y))) (succ (succ (succ nz))) = sl ([y] [h] sl ([w] [g] h)).
d2 : sz (abs ([y] y)) (succ (succ nz)) = sl ([y] [h] h).   %% comment
