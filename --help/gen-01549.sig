%% random signature, 20 declarations
nat : unknownname. o : nat.
succ : nat -> nat. c : nat = succ (succ o).

two : nat = succ (succ o).   %% comment
inc : nat -> nat = [v] succ (succ (succ v)).
inc2 : nat -> nat = [y] succ (succ (inc y)).
term : type. fn : (term -> term) -> term.
at : term -> term -> term.

sz : term -> nat -> type.
sa : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (succ N1).
sz/l : ({y} sz y (succ o) -> sz (F y) N) -> sz (fn F) (succ N).
sz1 : sz (fn ([y] y)) (succ (succ o)) = sz/l ([y] [k] k).
sz1'2 : sz (fn ([v] v)) (succ (succ o)) = sz/l ([v] [k] k).
ex : sz (fn ([y] fn ([w] y))) (succ two) = sz/l ([y] [k] sz/l ([w] [g] k)).
mark : nat -> type.
mk : {n} mark n.
holds : {y} mark y -> type. hd : holds _ (mk (succ o)).
