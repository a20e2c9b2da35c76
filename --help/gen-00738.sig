%% random signature, 18 declarations
nat : type.
nz : nat.
ns : nat -> nat.
one : nat = ns (ns (ns (ns nz))).
c : nat = ns (ns (ns nz)). three : nat = ns nz.
dbl : nat -> nat = [v] ns (ns v).   %% comment
stream : cotype.
scons : nat -> stream -> stream. odds : stream = scons (ns (ns nz)) odds. b : stream = scons three b.
zeros : stream = scons three (scons (ns (ns nz)) a).
a : stream = zeros.
from : nat -> stream = [n] scons n (from (ns n)).
lab : nat -> type. tagged : {x : nat} lab x.
use : {m} lab m -> type.
used : use _ (tagged nz).
