%% random signature, 34 declarations
peano : type.
o : peano.
ns : peano -> peano.
c : peano = ns (ns o).
one : peano = ns (ns (ns o)).
list : peano -> type.
vnil : list o.
vcons : peano -> list N -> list (ns N).
ys : list o = vnil.

append : {m : peano} {j : peano} {p : peano} list m -> list j -> list p -> type.
append/nil : append o N N vnil V V.
append/cons : append M N P V W U -> append (ns M) N (ns P) (vcons X V) W (vcons X U). cat1 : append _ _ _ vnil vnil vnil = append/nil.

same : {m : peano} list m -> list m -> type.
eqv/r : same _ V V. e : same _ vnil vnil = eqv/r.
seq : cotype.
sc : peano -> seq -> seq.
ones : seq = sc o odds. odds : seq = sc (ns o) ones.
odds2 : seq = ones2.
ones2 : seq = zeros.
zeros : seq = sc o odds2.
ones3 : seq = sc o b.
b : seq = zeros2.
zeros2 : seq = sc o ones3.
iter : peano -> seq = [x] sc x (iter (ns x)).
unit : type.
leaf : unit -> unit -> unit.
red : unit -> peano -> unit.
bool : type. tt : bool.
mk : peano -> bool -> bool.
mk2 : unit -> peano -> bool.
