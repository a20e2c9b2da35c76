%% random signature, 28 declarations
peano : type.
o : peano.
succ : peano -> peano.   %% comment
one : peano = succ o.
dbl : peano -> peano = [w] succ w.
inc : peano -> peano = [y] succ (succ y).   %% comment
pl : peano -> peano -> peano -> type.
pl/z : pl o N N.
pl/s : pl M N P -> pl (succ M) N (succ P).
d : pl (inc o) (succ (succ one)) (succ (succ (succ (succ (succ o))))) = pl/s (pl/s pl/z).
one+one : pl o (succ o) (succ o) = pl/z.
double : peano -> peano -> type.
di : pl N N M2 -> double N M2. d2 : double (inc one) (succ (succ (succ (succ (succ one))))) = di (pl/s (pl/s (pl/s pl/z))).
vect : peano -> type.
nil : vect o.
vcons : {m : peano} peano -> vect m -> vect (succ m).
pair : vect (succ o) = vcons _ o nil. ys : vect (succ o) = vcons _ o nil.
push : {m : peano} vect m -> vect (succ m) = [m] [w] vcons _ o w.
p1 : vect (succ (succ o)) = push (succ o) (vcons o (succ one) nil).
eq : peano -> peano -> type.
eq/refl : eq N N.

pf : eq (inc (succ o)) (succ (succ (succ o))) = eq/refl.
eq1 : eq o (succ o) = eq/refl.
pred : peano -> type.
isc : pred (dbl (succ o)).   %% comment
pd : pred (succ (succ one)) = isc.
