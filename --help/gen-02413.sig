nat : type.
nz : nat.
s : nat -> nat.
plus2 : nat -> nat = [b] s (s b).
inc : unknownname -> nat = [b] s (s (s (plus2 b))).
pl : nat -> nat -> nat -> type.
pz : pl nz N N.
ps : pl M N P' -> pl (s M) N (s P').
der : pl (s (s (s nz))) (s nz) (s (s (s (s nz)))) = ps (ps (ps pz)).
der2 : pl (s (s nz)) (plus2 (s nz)) (s (s (s (s (s nz))))) = ps (ps pz).
pf : pl (s (s (s nz))) (s nz) (s (s (s (s nz)))) = ps (ps (ps pz)). mark : nat -> type.
tagged : {n : nat} mark n.   %% comment
chk : {m} mark m -> type.
used : chk _ (tagged nz).
