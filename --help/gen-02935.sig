nn : type.
o : nn.
s : nn -> nn.
m : nn = o.
c : nn = s (s (s (s m))).

plus : nn -> nn -> nn -> type. plus/z : {y} plus o y y.
plus_s : {m : nn} {n : nn} {p : nn} plus m n p -> plus (s m) n (s p).
one+one : plus (s o) (s (s o)) (s (s (s o))) = plus/z (s (s o)).
one+one2 : plus o (s (s (s o))) (s (s (s m))) = plus/z (s (s (s o))).
sum : plus o (s (s (s m))) (s (s (s m))) = plus/z _.
twice : nn -> nn -> type.
twice/i : plus N N M -> twice N M.
dd : twice (s (s (s m))) (s (s (s (s (s (s m)))))) = twice/i (plus_s _ _ _ (plus_s _ _ _ (plus_s o (s (s (s o))) (s (s (s o))) (plus/z _)))).
exp : type.
ez : exp.
inc : exp -> exp. eval : exp -> exp -> type.
evz : eval ez ez.
evs : eval E V -> eval (inc E) (inc V).
prog : type.
halt : prog.
ins : exp -> prog -> prog.
conc : prog -> prog -> prog -> type.
apn : conc halt C C.
conc/o : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
comp : eval E V -> prog -> type.

comp_z : comp evz (ins ez halt).
comp_s : conc C1 (ins ez halt) C -> comp D1 C1 -> comp (evs D1) C.   %% comment
f1 : exp -> exp.
ev_f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
comp_f1 : conc C1 halt C -> comp D1 C1 -> comp (ev_f1 D1) C. dv : eval (inc ez) (inc ez) = evs evz.
term : type.
lam : (term -> term) -> term.
ap : term -> term -> term.
size : term -> nn -> type.
sa : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (s N1).
size/lam : ({x : term} size x (s o) -> size (F x) N) -> size (lam F) (s N).
sz1 : size (lam ([y] ap (lam ([q] q)) y)) (s (s (s (s m)))) = size/lam ([y] [h] sa (size/lam ([q] [g] g)) h).
ex : size (lam ([y] lam ([w] y))) (s (s o)) = size/lam ([y] [h] size/lam ([w] [g] h)).

