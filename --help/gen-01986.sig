peano : type.
o : peano.
suc : peano -> peano.
add : peano -> peano -> peano -> type.
add_z : {n : peano} add o n n.
ps : {m : peano} {n : peano} {p} add m n p -> add (suc m) n (suc p).
sum : add (suc (suc o)) (suc (suc o)) (suc (suc (suc (suc o)))) = ps _ _ _ (ps _ _ _ (add_z _)).

der : add (suc o) o (suc o) = ps _ _ _ (add_z _).
pf : add o (suc (suc (suc o))) (suc (suc (suc o))) = add_z _.
double : peano -> peano -> type.
double/i : add N N M -> double N M. d2 : double (suc (suc (suc o))) (suc (suc (suc (suc (suc (suc o)))))) = double/i (ps (suc (suc o)) (suc (suc (suc o))) (suc (suc (suc (suc (suc o))))) (ps _ _ _ (ps _ _ _ (add_z _)))). 