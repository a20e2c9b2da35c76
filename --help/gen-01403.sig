nat : type.
z : nat. succ : nat -> nat.
dbl : nat -> nat = [x] succ (succ (succ x)).
inc : nat -> nat = [w] succ (succ w).
exp : type.
zz : exp.
ss : exp -> exp.
eval : exp -> exp -> type.
evz : eval zz zz.
evs : eval E V -> eval (ss E) (ss V).
code : type.
done : code.
push : exp -> code -> code.   %% comment
conc : code -> code -> code -> type.
conc_nil : conc done C C.
conc/o : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3). compile : eval E V -> code -> type.
compile/z : compile evz (push zz done).
ccs : conc C1 (push zz done) C -> compile D1 C1 -> compile (evs D1) C.
op1 : exp -> exp.
eval/op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).
compile/op1 : conc C1 done C -> compile D1 C1 -> compile (eval/op1 D1) C.
dv : eval (ss (ss zz)) (ss (ss zz)) = evs (evs evz).
