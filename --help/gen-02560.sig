%% random signature, 19 declarations
num : type.
nz : num.
succ : num -> num.
add : num -> num -> num -> type.
add_z : add nz N N.

add/s : add M N P -> add (succ M) N (succ P).
der : add (succ (succ nz)) (succ (succ nz)) (succ (succ (succ (succ nz)))) = add/s (add/s add_z). one+one : add (succ (succ nz)) (succ (succ (succ nz))) (succ (succ (succ (succ (succ nz))))) = add/s (add/s add_z). pf : add (succ (succ nz)) nz (succ (succ nz)) = add/s (add/s add_z).
v : num -> type.
nil : v nz.
cons : num -> v N -> v (succ N).
xs : v (succ (succ nz)) = cons (succ nz) (cons nz nil).
pair : v (succ (succ nz)) = cons (succ nz) (cons (succ nz) nil).
lab : num -> type.
lbl : {n : num} lab n.
chk : {y} lab y -> type.
hd : chk _ (lbl nz).
free : lab _. 