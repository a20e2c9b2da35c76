%% random signature, 19 declarations
nat : type.
zero : nat.
ns : nat -> nat.
one : nat = ns (ns zero).
two : nat = ns (ns (ns zero)).
dbl : nat -> nat = [y] ns y.
mark : nat -> type.
tagged : {n} mark n.
use : {y} mark y -> type.   %% comment
used : use _ (tagged (ns (ns zero))).
bool : type.
ff : bool -> bool.
tt : bool -> bool.
bool2 : type.
red : bool2.
node : bool2 -> nat -> bool2.
red2 : bool2 -> bool2 -> bool2.
h : nat = ns (ns (ns zero)).
h2 : bool -> nat = [b] ns (ns zero).
