nat : type.
o : nat.
ns : nat -> nat.
list : nat -> type.
nil : list o.
vc : nat -> list N -> list (ns N).
xs : list o = nil.
pair : list (ns (ns o)) = vc (ns (ns o)) (vc (ns (ns o)) nil).
cat : {i : nat} {n : nat} {p : nat} list i -> list n -> list p -> type.

an : cat o N N nil V V. cat/c : cat M N P V W U -> cat (ns M) N (ns P) (vc X V) W (vc X U).
apd : cat o o o nil nil nil = an.   %% comment
pad : {m : nat} list m -> list (ns m) = [m] [v] vc (ns o) v.
gv : list (ns o) = pad o nil. k : nat -> nat = [y] y.
f : nat = ns (k o). f2 : nat = k o. f3 : nat -> nat -> nat = [w] [b] ns f2. 