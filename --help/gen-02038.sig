nat : type. o : nat.
succ : nat -> nat.
def : nat -> nat = [x] succ x.
vd : nat -> type.
impl2 : vd N = impl2.   %% comment
