%% random signature, 13 declarations
peano : type.
zero : peano.
succ : peano -> peano.
c : peano = zero.
add : peano -> peano = [x] succ x.
term : type.
abs : (term -> term) -> term.
apply : term -> term -> term.
depth : term -> peano -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (succ N1).
depth/lam : ({y} depth y (succ zero) -> depth (F y) N) -> depth (abs F) (succ N).
idt : term = abs ([v] abs ([w] v)).
sz1 : depth idt (succ (succ (succ zero))) = depth/lam ([v] [h] depth/lam ([w] [g] h)).
