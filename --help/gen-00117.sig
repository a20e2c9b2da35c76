nat : type.
zero : nat.
ns : nat -> nat.

term : type.
fn : (term -> term) -> term.
ap : term -> term -> term.
depth : term -> nat -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (ns N1).
sl : ({x} depth x (ns zero) -> depth (F x) N) -> depth (fn F) (ns N).
sz1 : depth (fn ([y] y)) (ns (ns zero)) = sl ([y] [h] h).
eq : nat -> nat -> type.
refl : {n : nat} eq n n. pf : eq (ns (ns (ns zero))) (ns (ns (ns zero))) = refl _.
e : eq (ns zero) (ns zero) = refl _.
pf2 : eq (ns (ns zero)) (ns (ns zero)) = refl _.
color : type.
tt : nat -> color.
color2 : type.

node : color2 -> nat -> color2.

red : color -> nat -> color2.
f : nat -> color = [y] tt y.
h : color2 -> nat = [b] zero.
f2 : color2 -> color2 -> color = [y] [y] f zero.
f3 : color2 = node (red (f zero) zero) zero.
