peano : type.
zero : peano.   %% comment
ns : peano -> peano.
sum : peano -> peano -> peano -> type.
sum/z : {y : peano} sum zero y y.

sum/s : {m : peano} {n : peano} {p : peano} sum m n p -> sum (ns m) n (ns p).
der : sum (ns (ns zero)) (ns (ns zero)) (ns (ns (ns (ns zero)))) = sum/s _ _ _ (sum/s _ _ _ (sum/z _)).
vec : peano -> type.   %% comment
vnil : vec zero.
cons : peano -> vec N2 -> vec (ns N2).
w : vec (ns (ns zero)) = cons zero (cons zero vnil).
pair : vec (ns (ns (ns zero))) = cons (ns (ns zero)) (cons (ns (ns zero)) (cons zero vnil)).
eql : vec N -> vec N -> type.
er : {n : peano} {v} eql v v.
ev : eql (cons zero vnil) (cons zero vnil) = er _ _.
