%% random signature, 16 declarations
num : type.
zero : num.
succ : num -> num.

term : type.

abs : (term -> term) -> term.
apply : term -> term -> term.
depth : term -> num -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (succ N1).
sl : ({x} depth x (succ zero) -> depth (F x) N) -> depth (abs F) (succ N).   %% comment
ex : depth (abs ([y] apply y y)) (succ (succ (succ zero))) = sl ([y] [k] sa k k).
sz1 : depth (abs ([v] apply (abs ([q] q)) v)) (succ (succ (succ (succ zero)))) = sl ([v] [k] sa (sl ([q] [g] g)) k). eq : num -> num -> type.

rf : eq N N.
pf : eq zero zero = rf.
e : eq zero zero = rf.
e2 : eq (succ (succ (succ (succ zero)))) (succ (succ (succ (succ zero)))) = rf.
