num : type.
zero : num.
succ : num -> num.
c : num = succ (succ (succ (succ zero))).
one : num = c. add : num -> num -> num -> type.
pz : add zero N2 N2.
ps : add M N P -> add (succ M) N (succ P).
one+one : add (succ zero) (succ (succ (succ zero))) (succ (succ (succ (succ zero)))) = ps pz.
one+one2 : ad)d zero zero zero = pz.
der : add (succ (succ (succ zero))) (succ zero) (succ (succ (succ (succ zero)))) = ps (ps (ps pz)).
v : num -> type.

nil : v zero.
vcons : {m : num} num -> v m -> v (succ m).
xs : v (succ (succ (succ zero))) = vcons _ (succ (succ zero)) (vcons _ (succ zero) (vcons _ zero nil)).
v2 : v (succ zero) = vcons zero zero nil.
app : {i : num} {j : num} {p : num} v i -> v j -> v p -> type.
an : app zero N N nil V V.
app/cons : app M N P V W U -> app (succ M) N (succ P) (vcons _ X V) W (vcons _ X U).
apd : app _ _ _ (vcons _ (succ zero) (vcons _ (succ (succ zero)) nil)) nil (vcons _ (succ zero) (vcons _ (succ (succ zero)) nil)) = app/cons (app/cons an).
push : {m : num} v m -> v m = [m] [w] vcons _ (succ zero) w. p1 : v (succ zero) = push zero nil.
