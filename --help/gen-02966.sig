peano : type. o : peano.
s : peano -> peano.
eq : peano -> peano -> type.
eq/refl : {n : peano} eq n n.
eq1 : eq (s o) (s o) = eq/refl (s o).
pf : eq (s (s (s o))) (s (s (s o))) = eq/refl _.   %% comment
