nat : type.
z : nat.
ns : nat -> nat.
vect : nat -> type.
nil : vect z.
vc : nat -> vect N -> vect (ns N).
xs : vect z = nil.
def : nat -> nat -> nat = [x] [x] ns z.
def2 : nat = def z z.
def3 : nat -> nat = [x] def2.
def4 : nat = z.   %% comment
