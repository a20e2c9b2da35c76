nat : type.
z : nat.
suc : nat -> nat.
stream : cotype.   %% comment
scons : nat -> stream -> stream.
zeros : stream = scons (suc z) (scons z zeros).
from : nat -> stream = [n] scons n (from (suc n)).
eq : nat -> nat -> type.
refl : {n : nat} eq n n.
eq1 : eq z z = refl z.   %% comment
pf : eq (suc z) (suc z) = refl (suc z).
