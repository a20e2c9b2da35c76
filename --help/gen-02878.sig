%% random signature, 21 declarations
nat : type.
zero : nat.
s : nat -> nat. vec : nat -> type.
nil : vec zero.
vc : nat -> vec N -> vec (s N).
w : vec zero = nil.
grow : {m : nat} vec m -> vec (s m) = [m] [v] vc (s zero) v.
gv : vec (s zero) = grow zero nil.
term : type.
abs : (term -> term) -> term.   %% comment
at : term -> term -> term.
size : term -> nat -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (at E1 E2) (s N1).
sl : ({y : term} size y (s zero) -> size (F y) N) -> size (abs F) (s N).
sz1 : size (abs ([v] at (abs ([q] q)) v)) (s (s (s (s zero)))) = sl ([v] [h] size/ap (sl ([q] [g] g)) h).   %% comment
ex : size (abs ([v] v)) (s (s zero)) = sl ([v] [h] h). mark : nat -> type.
mk : {x} mark x.
use : {m} mark m -> type.
ok1 : use _ (mk (s zero)).
