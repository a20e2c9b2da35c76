nn : type.
zero : nn.
succ : nn -> nn.
vec : nn -> type.
vnil : vec zero.
cons : {m : nn} nn -> vec m -> vec (succ m). ys : vec zero = vnil.
app : {m : nn} {j : nn} {k : nn} vec m -> vec j -> vec k -> type.
an : app zero N N vnil V V.
cat/c : app M N P V W U -> app (succ M) N (succ P) (cons _ X V) W (cons _ X U).
apd : app (succ zero) zero (succ zero) (cons _ (succ (succ zero)) vnil) vnil (cons _ (succ (succ zero)) vnil) = cat/c an.
grow : {m : nn} vec m -> vec (succ m) = [m] [w] cons _ zero w.

gv : vec (succ (succ (succ zero))) = grow (succ (succ zero)) (cons (succ zero) (succ (succ zero)) (cons zero zero vnil)).
id : nn -> nn -> type.
refl : id N N.   %% comment
e : id (succ zero) (succ zero) = refl.
q : id (succ (succ (succ (succ zero)))) (succ (succ (succ (succ zero)))) = refl.
