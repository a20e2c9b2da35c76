num : type.
zero : num.
s : num -> num.
term : type.
abs : (term -> term) -> term.
at : term -> term -> term.
depth : term -> num -> type.   %% comment
sa : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (s N1).
sz/l : ({y : term} depth y (s zero) -> depth (F y) N) -> depth (abs F) (s N).

term1 : term = abs ([y] abs ([w] y)).
sz1 : depth term1 (s (s (s zero))) = sz/l ([y] [k] sz/l ([w] [g] k)).
idt : term = abs ([v] abs ([w] v)). ex : depth idt (s (s (s zero))) = sz/l ([v] [k] sz/l ([w] [g] k)).
mark : num -> type.
lbl : {n : num} mark n.
use : {m} mark m -> type.
ok1 : use _ (lbl (s (s (s zero)))).
