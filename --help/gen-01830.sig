%% random signature, 22 declarations
peano : type.   %% comment
nz : peano.
s : peano -> peano. two : peano = s (s nz).
two2 : peano = s nz.
inc : peano -> peano = [w] s w.
plus : peano -> peano -> peano -> type.
plus_z : {n : peano} plus nz n n. plus_s : {m : peano} {n : peano} {p : peano} plus m n p -> plus (s m) n (s p).
sum : plus (s nz) (s two) (s (s (s (s nz)))) = plus_s _ _ _ (plus_z (s (s (s nz)))).
sum2 : plus nz (inc (inc nz)) two = plus_z _.
sum3 : plus (s nz) nz (s nz) = plus_s nz nz nz (plus_z _).
twice : peano -> peano -> type. twice/i : plus N N M -> twice N M. d2 : twice (s two2) (s (s (s two2))) = twice/i (plus_s (s nz) (s (s nz)) (s (s (s nz))) (plus_s _ _ _ (plus_z _))).
colist : cotype.
cons : peano -> colist -> colist. odds : colist = cons (s (s nz)) (cons nz odds).
a : colist = a.
iter : peano -> colist = [n] cons n (iter (s n)).   %% comment
tl : colist -> colist = [v] cons nz v.
h : colist = tl h.
