nat : type.
nz : nat.
ns : nat -> nat.
seq : cotype.
sc : nat -> seq -> seq. odds : seq = sc nz zeros.

zeros : seq = odds2.
odds2 : seq = sc nz odds.
a : seq = b.
b : seq = sc (ns nz) a. k : nat -> nat = [y] ns nz. def : nat = ns (k nz).
def2 : nat = k nz.
