nn : type.   %% comment
o : nn.
succ : nn -> nn. one : nn = succ (succ (succ (succ o))).   %% comment
two : nn = succ o.
two2 : nn = one.
sum : nn -> nn -> nn -> type.
sum/z : {n : nn} sum o n n.
sum/s : {m : nn} {n : nn} {p : nn} sum m n p -> sum (succ m) n (succ p).
pf : sum (succ (succ (succ o))) o (succ (succ (succ o))) = sum/s (succ (succ o)) o (succ (succ o)) (sum/s _ _ _ (sum/s _ _ _ (sum/z _))).
sum2 : sum (succ two) (succ (succ o)) (succ (succ (succ (succ o)))) = sum/s _ _ _ (sum/s _ _ _ (sum/z (succ (succ o)))).
der : sum o o o = sum/z _.
double : nn -> nn -> type.
double/i : sum N N M -> double N M.
dd : double (succ two) (succ (succ (succ (succ o)))) = double/i (sum/s _ _ _ (sum/s _ _ _ (sum/z _))).
