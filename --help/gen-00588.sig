%% random signature, 31 declarations
nat : type. nz : nat.
ns : nat -> nat.
one : nat = ns nz.
k : nat = nz.
dbl : nat -> nat = [b] ns (ns b).
inc : nat -> nat = [v] ns (ns v).
list : nat -> type. nil : list nz.
cons : nat -> list N -> list (ns N).
xs : list one = cons nz nil.
tm : type. zz : tm.   %% comment
ss : tm -> tm.
eval : tm -> tm -> type.
ev_z : eval zz zz. eval/s : eval E V -> eval (ss E) (ss V).
instr : type.
cnil : instr.
ins : tm -> instr -> instr.
cat : instr -> instr -> instr -> type.
cat/n : cat cnil C C.
cat_op : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
cc : eval E V -> instr -> type.
comp_z : cc ev_z (ins zz cnil).
comp_s : cat C1 (ins zz cnil) C -> cc D1 C1 -> cc (eval/s D1) C.
f1 : tm -> tm.
ev_f1 : eval E1 V1 -> eval (f1 E1) (f1 V1). cc/f1 : cat C1 cnil C -> cc D1 C1 -> cc (ev_f1 D1) C. ev1 : eval (ss zz) (ss zz) = eval/s ev_z.
compiled : cc (eval/s ev_z) (ins zz (ins zz cnil)) = comp_s (cat_op cat/n) comp_z.
