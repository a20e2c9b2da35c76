num : type.
nz : num.
succ : num -> num.
one : num = nz. one2 : num = succ (succ (succ (succ one))).
one3 : num = succ (succ one).

dbl : num -> num = [a] succ a.
exp : type.
lit : exp.
inc : exp -> exp.
eval : exp -> exp -> type.
eval/z : eval lit lit.
ev_s : eval E V -> eval (inc E) (inc V).
code : type.
done : code.
ins : exp -> code -> code.
conc : code -> code -> code -> type. conc/n : conc done C C.
apo : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3). cc : {e : exp} {v : exp} eval e v -> code -> type.
comp_z : cc _ _ eval/z (ins lit done).
cc/s : conc C1 (ins lit done) C -> cc _ _ D1 C1 -> cc _ _ (ev_s D1) C.
t1 : exp -> exp.
ev_t1 : eval E1 V1 -> eval (t1 E1) (t1 V1). comp_t1 : conc C1 done C -> cc _ _ D1 C1 -> cc _ _ (ev_t1 D1) C.
run : eval lit lit = eval/z.
tag : num -> type.
lbl : {n} tag n. chk : {y} tag y -> type.
hd : chk _ (lbl one).
unit : type.
tt : num -> unit.
node : unit.
f : unit = node.
