nat : type.
nz : nat.
s : nat -> nat.
add : nat -> nat -> nat -> type.
pz : add nz N N.

ps : add M N P -> add (s M) N (s P).
d : add (s (s nz)) (s (s nz)) (s (s (s (s nz)))) = ps (ps pz).
pf : add nz (s nz) (s nz) = pz.
twice : [x] nat -> nat -> type. twice/i : add N1 N1 M -> twice N1 M. d2 : twice (s (s (s nz))) (s (s (s (s (s (s nz)))))) = twice/i (ps (ps (ps pz))).   %% comment
tag : nat -> type.
lbl : {n : nat} tag n. use : {m} tag m -> type.   %% comment
used : use _ (lbl (s (s nz))).
unsolved : tag _.
