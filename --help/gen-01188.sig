num : type.
o : num.
s : num -> num.
term : type.
abs : (term -> term) -> term.
apply : term -> term -> term.
depth : term -> num -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (s N1).
sz/l : ({y : term} depth y (s o) -> depth (F y) N) -> depth (abs F) (s N).

term1 : term = abs ([y] apply y y).
ex : depth term1 (s (s (s o))) = sz/l ([y] [h] sa h h).
mark : num -> type.
lbl : {n : num} mark n.
chk : {m} mark m -> type.
used : chk _ (lbl (s (s (s o)))).   %% comment
