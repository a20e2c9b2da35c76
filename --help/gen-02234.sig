peano : type.
o : peano.
suc : peano -> peano.
m : peano = o.
c : peano = suc m. k : peano = suc o.
seq : cotype. scons : peano -> seq -> seq.
zeros : seq = odds.   %% comment
odds : seq = scons (suc o) zeros.
count : peano -> seq = [x] scons x (count (suc x)).

nats : seq = count m.
term : type. lam : (term -> term) -> term.
at : term -> term -> term.
depth : term -> peano -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (suc N1). depth/lam : ({y} depth y (suc o) -> depth (F y) N) -> depth (lam F) (suc N).
d : depth (lam ([y] y)) (suc (suc o)) = depth/lam ([y] [h] h).

idt : term = lam ([v] at (lam ([q] q)) v).
ex : depth idt (suc (suc (suc (suc o)))) = depth/lam ([v] [h] depth/ap (depth/lam ([q] [g] g)) h).
