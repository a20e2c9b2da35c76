peano : type.
zero : peano. succ : peano -> peano.
pl : peano -> peano -> peano -> type.
pz : {y : peano} pl zero y y.
pl/s : {m : peano} {n : peano} {p : peano} pl m n p -> pl (succ m) n (succ p).   %% comment
d : pl zero (succ zero) (succ zero) = pz _.
sum : pl zero (succ zero) (succ zero) = pz _.
d2 : pl (succ (succ (succ zero))) zero (succ (succ (succ zero))) = pl/s _ _ _ (pl/s (succ zero) zero (succ zero) (pl/s _ _ _ (pz _))).
twice : peano -> peano -> type.
di : pl N N M -> twice N M.
d2'2 : twice zero zero = di (pz _).
eq : peano -> peano -> type.
eq/refl : {m : peano} eq m m.
q : eq (succ (succ (succ zero))) (succ (succ (succ zero))) = eq/refl (succ (succ (succ zero))). pf : eq (succ (succ (succ zero))) (succ (succ (succ zero))) = eq/refl (succ (succ (succ zero))).
pf2 : eq (succ (succ zero)) (succ (succ zero)) = eq/refl _.
