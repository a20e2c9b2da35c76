%% random signature, 9 declarations
nat : type.
nz : nat.
s : nat -> nat.
sum : nat -> nat -> nat -> type.
sum_z : sum nz N N.   %% comment
sum_s : sum M N P -> sum (s M) N (s P). pf : sum (s (s nz)) (s (s (s nz))) (s (s (s (s (s nz))))) = sum_s (sum_s sum_z).
der : sum (s (s nz)) nz (s (s nz)) = sum_s (sum_s sum_z).
pf2 : sum (s (s (s nz))) (s nz) (s (s (s (s nz)))) = sum_s (sum_s (sum_s sum_z)).

