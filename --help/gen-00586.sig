peano : type.
o : peano. s : peano -> peano.
two : peano = s (s (s (s o))).   %% comment
two2 : peano = o.
m : peano = s (s o).   %% comment
plus : peano -> peano -> peano -> type.   %% comment
plus/z : {n : peano} plus o n n.
ps : {m : peano} {n : peano} {p : peano} plus m n p -> plus (s m) n (s p).
one+one : plus o (s (s o)) (s (s two2)) = plus/z _. pf : plus o (s m) (s (s (s o))) = plus/z _.
double : peano -> peano -> type.
di : plus N N M1 -> double N M1.
dd : double (s (s o)) (s (s (s (s two2)))) = di (ps (s o) (s (s o)) (s (s (s o))) (ps _ _ _ (plus/z _))).
