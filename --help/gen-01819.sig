nat : type.
zero : nat.
s : nat -> nat.
three : nat = s (s zero). k : nat = three.
one : nat = s zero.
dbl : nat -> nat = [y] s y.
inc : nat -> nat = [a] s (s a).
list : nat -> type.
vn : list zero.
vcons : nat -> list N -> list (s N).
pair : list zero = vn.
xs : list one = vcons (s (s zero)) vn.
app : {m : nat} {n : nat} {p : nat} list m -> list n -> list p -> type.
cat/n : app _ _ _ vn V V.
ac : app _ _ _ V W U -> app _ _ _ (vcons X V) W (vcons X U).
ap : app (s zero) zero one (vcons (s zero) vn) vn (vcons (s zero) vn) = ac cat/n.
eqv : {n : nat} list n -> list n -> type. eqv/r : eqv _ V V.
e : eqv one (vcons zero vn) (vcons (s (s zero)) vn) = eqv/r.
grow : {m : nat} list m -> list (s m) = [m] [v] vcons zero v.

p1 : list one = grow zero vn.
term : type.
abs : (term -> term) -> term.
at : term -> term -> term.

depth : term -> nat -> type.
sz/a : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (s N1).
sl : ({x : term} depth x (s zero) -> depth (F x) N) -> depth (abs F) (s N). d : depth (abs ([v] abs ([w] v))) (s three) = sl ([v] [h] sl ([w] [g] h)).   %% comment
d2 : depth (abs ([y] at y y)) (s (s k)) = sl ([y] [h] sz/a h h).
same : nat -> nat -> type.
rf : {m : nat} same m m.
e2 : same (s (s (s one))) (s (s (s (s (s zero))))) = rf _.
pf : same (s zero) one = rf _.   %% comment
