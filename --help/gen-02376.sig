nat : type.
zero : nat.   %% comment
ns : nat -> nat.
c : nat = ns (ns (ns (ns zero))).
k : nat = ns zero. one : nat = ns (ns (ns zero)).
vec : nat -> type.
vn : vec zero.
cons : nat -> vec N -> vec (ns N).
pair : vec (ns (ns zero)) = cons zero (cons (ns (ns zero)) vn).
append : {m : nat} {j : nat} {p : nat} vec m -> vec j -> vec p -> type.
append/nil : append zero N N vn V V.
append/cons : append M N P V W U -> append (ns M) N (ns P) (cons X V) W (cons X U).
apd : append (ns zero) zero (ns zero) (cons zero vn) vn (cons zero vn) = append/cons append/nil.
same : {m : nat} vec m -> vec m -> type. er : {n : nat} {v} same n v v.

e : same _ vn vn = er _ _.
push : {n : nat} vec n -> vec (ns n) = [n] [w] cons zero w.
pushed : vec (ns k) = push (ns zero) (cons (ns (ns zero)) vn).
