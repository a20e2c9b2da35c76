nn : type.
nz : nn.
succ : nn -> nn.
one : nn = succ nz.
m : nn = succ (succ (succ nz)).
pl : nn -> nn -> nn -> type.
pl_z : pl nz N N.
ps : pl M N P' -> pl (succ M) N (succ P').
pf : pl (succ (succ nz)) (succ (succ nz)) (succ (succ (succ (succ nz)))) = ps (ps pl_z).
twice : nn -> nn -> type.
di : pl N N M -> twice N M.
db : twice (succ (succ (succ nz))) (succ (succ (succ m))) = di (ps (ps (ps pl_z))).
e : type.

lit : e.
inc : e -> e.
eval : e -> e -> type.
evz : eval lit lit. eval/s : eval E V -> eval (inc E) (inc V).
prog : type.
done : prog.
push : e -> prog -> prog. cat : prog -> prog -> prog -> type. cat/n : cat done C C.
cat/o : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
cc : eval E V -> prog -> type.
ccz : cc evz (push lit done).
cc/s : cat C1 (push lit done) C -> cc D1 C1 -> cc (eval/s D1) C.
t1 : e -> e. ev_t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
cc/t1 : cat C1 done C -> cc D1 C1 -> cc (ev_t1 D1) C.
dv : eval (inc (inc lit)) (inc (inc lit)) = eval/s (eval/s evz).
