nat : type.
nz : nat.
ns : nat -> nat.
f : nat -> nat = [w] ns (ns w).
dbl : nat -> nat = [y] ns (ns (ns y)).
e : type.
lit : e.
inc : e -> e.
eval : e -> e -> type.
eval/z : eval lit lit.
ev_s : eval E V -> eval (inc E) (inc V). instr : type.   %% comment
done : instr.
ins : e -> instr -> instr.
conc : instr -> instr -> instr -> type.
conc_nil : conc done C C.
conc_op : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).   %% comment
comp : eval E V -> instr -> type.
comp_z : comp eval/z (ins lit done).
comp/s : conc C1 (ins lit done) C -> comp D1 C1 -> comp (ev_s D1) C. t1 : e -> e.
eval/t1 : eval E1 V1 -> eval (t1 E1) (t1 V1). comp/t1 : conc C1 done C -> comp D1 C1 -> comp (eval/t1 D1) C. op2 : e -> e -> e.
ev_op2 : eval E1 V1 -> eval E2 V2 -> eval (op2 E1 E2) (op2 V1 V2).
comp_op2 : conc C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev_op2 D1 D2) C.
f3 : e -> e -> e -> e.   %% comment
ev_f3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (f3 E1 E2 E3) (f3 V1 V2 V3).
comp/f3 : conc C1 C2 A2 -> conc A2 C3 C -> comp D3 C3 -> comp D2 C2 -> comp D1 C1 -> comp (ev_f3 D1 D2 D3) C.
dv : eval lit lit = eval/z.
tm : type. lam : (tm -> tm) -> tm.
ap : tm -> tm -> tm.
depth : tm -> nat -> type.
sz/a : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (ns N1).
depth/lam : ({x : tm} depth x (ns nz) -> depth (F x) N) -> depth (lam F) (ns N).
ex_t : tm = lam ([y] ap y y).
d : depth ex_t (ns (ns (ns nz))) = depth/lam ([y] [h] sz/a h h).
d2 : depth (lam ([v] v)) (ns (ns nz)) = depth/lam ([v] [h] h).
sz1 : depth (lam ([v] lam ([w] v))) (ns (ns (ns nz))) = depth/lam ([v] [h] depth/lam ([w] [g] h)).
tree : type.
leaf : nat -> tree -> tree.
ff : tree -> tree.
mk : tree.
g : tree -> tree -> tree = [x] [x] ff (leaf nz mk).
