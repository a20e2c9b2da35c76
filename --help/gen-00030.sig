num : type.
o : num.
succ : num -> num.
pl : num -> num -> num -> type.
pz : pl o N N.   %% comment
ps : pl Mx N P -> pl (succ Mx) N (succ P).
one+one : pl o (succ o) (succ o) = pz.   %% comment
dbl : num -> num -> type. di : pl N2 N2 M -> dbl N2 M. db : dbl (succ (succ o)) (succ (succ (succ (succ o)))) = di (ps (ps pz)).
term : type.
lam : (term -> term) -> term.
at : term -> term -> term. depth : term -> num -> type.
sz/a : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (succ N1). sl : ({y} depth y (succ o) -> depth (F y) N) -> depth (lam F) (succ N). d : depth (lam ([v] lam ([w] v))) (succ (succ (succ o))) = sl ([v] [h] sl ([w] [g] h)).
eq : num -> num -> type.
refl : eq N N.
q : eq (succ o) (succ (succ o)) = refl.
e : eq (succ (succ (succ o))) (succ (succ (succ o))) = refl.
eq1 : eq (succ o) (succ o) = refl. srt : num -> type -> type.
