%% random signature, 18 declarations
nat : type.
nz : nat.
ns : nat -> nat.

m : nat = nz.
k : nat = ns (ns (ns (ns nz))).
plus2 : nat -> nat = [w] ns w. add : nat -> nat = [w] ns (ns (plus2 w)).
sum : nat -> nat -> nat -> type. pz : sum nz N N.
sum/s : sum M N P -> sum (ns M) N (ns P).
pf : sum (ns (ns (ns nz))) (plus2 m) (ns (ns (ns (ns nz)))) = sum/s (sum/s (sum/s pz)).
d : sum (ns (ns (ns m))) (ns (ns m)) (ns (ns (ns (ns (ns m))))) = sum/s (sum/s (sum/s pz)).
unit : type.

leaf : nat -> unit.
ff : unit -> unit.
ff2 : unit.
f : nat -> unit = [y] ff (leaf (ns (ns y))).
h : unit -> unit = [b] b.
