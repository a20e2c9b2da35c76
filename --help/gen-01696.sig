%% random signature, 10 declarations
nat : type.
z : nat.

s : nat -> nat.
colist : cotype.
sc : nat -> colist -> colist.
zeros : colist = sc z (sc (s z) zeros).
b : colist = sc (s (s z)) b.
from : nat -> colist = [x] sc x (from (s x)). from0 : colist = from z.
bad : nat = s bad.
