nat : type.
zero : nat.
ns : nat -> nat.
seq : cotype.
sc : nat -> seq -> seq.
ones : seq = b.
b : seq = odds.
odds : seq = sc (ns (ns zero)) ones.
bad : nat = ns bad.
