nat : type.
nz : nat.
ns : nat -> nat.
one : nat = ns (ns (ns nz)).
two : nat = ns nz.
c : nat = ns (ns (ns two)).
f : nat -> nat = [y] ns (ns (ns y)).
add : nat -> nat = [x] ns (ns x).
id : nat -> nat -> type.
rf : {m : nat} id m m.
e : id two (ns nz) = rf _.

pf : id nz nz = rf _.
