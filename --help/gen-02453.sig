nat : type.
o : nat.
suc : nat -> nat.
colist : cotype.
cons : nat -> colist -> colist.
zeros : colist = zeros2.
zeros2 : colist = cons (suc o) (cons (suc (suc o)) zeros).
ones : colist = odds. odds : colist = cons (suc (suc o)) ones.   %% comment
up : nat -> colist = [x] cons x (up (suc x)).
nats : colist = up o.
same : nat -> nat -> type.
rf : same N N.
pf : same (suc (suc (suc o))) (suc (suc (suc o))) = rf.
q : same (suc (suc (suc o))) (suc (suc (suc o))) = rf.
e : same (suc (suc o)) (suc (suc o)) = rf.
