peano : type.   %% comment
o : peano.
succ : peano -> peano.
pl : peano -> peano -> peano -> type.   %% comment
pz : {y : peano} pl o y y.
pl/s : {m : peano} {n : peano} {p : peano} pl m n p -> pl (succ m) n (succ p).

der : pl (succ o) (succ o) (succ (succ o)) = pl/s o (succ o) (succ o) (pz (succ o)).
d : pl (succ (succ o)) (succ (succ o)) (succ (succ (succ (succ o)))) = pl/s _ _ _ (pl/s _ _ _ (pz _)). der2 : pl (succ o) (succ o) (succ (succ o)) = pl/s _ _ _ (pz (succ o)). eq : peano -> peano -> type.
eq/refl : {m : peano} eq m m.
q : eq (succ o) (succ o) = eq/refl (succ o).
pf : eq (succ o) (succ o) = eq/refl _.
e : eq o o = eq/refl _.   %% comment
bool : type.
ff : bool. mk : bool -> bool.
def : bool = mk (mk (mk ff)).
def2 : bool -> peano -> bool = [x] [b] ff.
