nn : type.
zero : nn. succ : nn -> nn. add : nn -> nn -> nn -> type.
add_z : add zero N N.
ps : add M N P -> add (succ M) N (succ P).
pf : add (succ (succ zero)) (succ (succ (succ zero))) (succ (succ (succ (succ (succ zero))))) = ps (ps add_z).
d : add (succ (succ zero)) (succ (succ (succ zero))) (succ (succ (succ (succ (succ zero))))) = ps (ps add_z).
double : nn -> nn -> type.
twice/i : add N N M -> double N M.
db : double (succ (succ zero)) (succ (succ (succ (succ zero)))) = twice/i (ps (ps add_z)).
term : type.
abs : (term -> term) -> term.
apply : term -> term -> term.
depth : term -> nn -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (succ N1).
sl : ({y} depth y (succ zero) -> depth (F y) N) -> depth (abs F) (succ N).
d2 : depth (abs ([y] apply y y)) (succ (succ (succ zero))) = sl ([y] [h] depth/ap h h).
idt : term = abs ([y] y).
sz1 : depth idt (succ (succ zero)) = sl ([y] [h] h).

mark : nn -> type.
lbl : {n} mark n. holds : {m} mark m -> type.
hd : holds _ (lbl (succ zero)).
