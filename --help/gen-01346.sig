nat : type.
z : nat.
s : nat -> nat.
three : nat = s (s z).
one : nat = s (s (s (s z))).
f : nat -> nat = [b] s b.
seq : cotype.
sc : nat -> seq -> seq.
a : seq = sc z a.
iter : nat -> seq = [m] sc m (iter (s m)).
all : seq = iter three. unit : type.
node : unit.
node2 : unit -> unit -> unit.

tt : nat -> unit.   %% comment
def : nat -> unit = [b] s z.
