%% random signature, 14 declarations
nat : type.
nz : nat.
s : nat -> nat.
two : nat = s (s (s nz)).
one : nat = s (s nz).
plus : nat -> nat -> nat -> type. pz : plus nz N' N'.
ps : plus M N P -> plus (s M) N (s P).
d : plus (s nz) two (s two) = ps pz.
one+one : plus one two (s (s two)) = ps (ps pz).
pf : plus nz (s (s (s nz))) two = pz nz.
twice : nat -> nat -> type.

di : plus N N M -> twice N M.
d2 : twice (s (s nz)) (s (s (s (s (s nz))))) = di (ps (ps pz)). 