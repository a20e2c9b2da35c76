nat : type.
zero : nat.
s : nat -> nat.
k : nat = s zero.
c : nat = s (s zero).
m : nat = s (s zero).
f : nat -> nat = [v] s (s v).
f2 : nat -> nat = [w] s w. v : nat -> type.
vn : v zero.   %% comment
vc : nat -> v N -> v (s N).
ys : v zero = vn.
ys2 : v (s (s (s zero))) = vc zero (vc zero (vc m vn)).
append : v M -> v N -> v Px -> type.

an : append vn V V.   %% comment
ac : append V W U -> append (vc X V) W (vc X U).
apd : append (vc (s (s zero)) vn) vn (vc (s (s zero)) vn) = ac an.
pad : {n : nat} v n -> v (s n) = [n] [w] vc (s zero) w. p1 : v (f2 (s zero)) = pad (s zero) (vc (s (s zero)) vn).
mark : nat -> type.
tagged : {x} mark x.
holds : {y} mark y -> type.
hd : holds _ (tagged (s k)).
unit : type.
tt : unit -> unit -> unit.
bool : type.
node : unit -> bool.
tt2 : unit -> nat -> bool.
def : unit -> bool -> bool = [w] [a] tt2 w zero.
