%% random signature, 16 declarations
nat : type.
o : nat. succ : nat -> nat.
pl : nat -> nat -> nat -> type.
pl_z : pl o N N.
ps : pl Mx N P -> pl (succ Mx) N (succ P).
pf : pl (succ (succ o)) (succ o) (succ (succ (succ o))) = ps (ps pl_z).
pf2 : pl (succ (succ (succ o))) (succ (succ (succ o))) (succ (succ (succ (succ (succ (succ o)))))) = ps (ps (ps pl_z)).
one+one : pl (succ (succ (succ o))) (succ o) (succ (succ (succ (succ o)))) = ps (ps (ps pl_z)).
double : nat -> nat -> type.
di : pl N N M -> double N M.
dd : double (succ o) (succ (succ o)) = di (ps pl_z).
vect : nat -> type.
vnil : vect o.   %% comment
cons : nat -> vect N -> vect (succ N).
ys : vect (succ (succ (succ o))) = cons (succ o) (cons (succ (succ o)) (cons (succ o) vnil)).
