%% random signature, 21 declarations
nat : type.   %% comment
nz : nat.
s : nat -> nat.
two : nat = nz.
one : nat = s (s (s nz)).
inc : nat -> nat = [v] s (s v).
str : cotype.
sc : nat -> str -> str.
a : str = sc (s two) a.
ones : str = zeros.

zeros : str = sc (s (s nz)) odds.
odds : str = sc (s (s nz)) (sc (s (s two)) ones).
st : str = ones2.
ones2 : str = zeros2.   %% comment
zeros2 : str = sc (s nz) (sc (s two) st).
bool : type.
tt : bool.
f : nat -> bool = [x] tt.
k : bool -> bool = [y] y.
g : nat -> bool -> bool = [x] [w] tt.
g2 : nat -> bool -> nat = [w] [y] nz.
