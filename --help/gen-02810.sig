num : type.
o : num.
s : num -> num.
pl : num -> num -> num -> type.
pz : {n} pl o n n.
pl/s : {m : num} {n : num} {p : num} pl m n p -> pl (s m) n (s p).
d : pl (s (s (s o))) (s (s (s o))) (s (s (s (s (s (s o)))))) = pl/s _ _ _ (pl/s _ _ _ (pl/s _ _ _ (pz (s (s (s o)))))).
twice : num -> num -> type.

twice/i : pl Nx Nx M -> twice Nx M.

d2 : twice (s (s o)) (s (s (s (s o)))) = twice/i (pl/s _ _ _ (pl/s _ _ _ (pz (s (s o))))).
