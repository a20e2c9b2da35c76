%% random signature, 9 declarations
nat : type.
z : nat.
s : nat -> nat.
plus : nat -> nat -> nat -> type.
pz : plus z N N. plus_s : plus M N Px -> plus (s M) N (s Px).   %% comment
sum : plus (s (s z)) (s z) (s (s (s z))) = plus_s (plus_s pz).
d : plus (s z) (s z) (s (s z)) = plus_s pz.
der : plus (s (s (s z))) (s (s z)) (s (s (s (s (s z))))) = plus_s (plus_s (plus_s pz)).

