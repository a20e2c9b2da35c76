nn : type.
nz : nn.
suc : nn -> nn.
two : nn = suc (suc nz).
add : nn -> nn = [v] suc (suc (suc v)).
add2 : nn -> nn = [y] suc (suc (suc y)).

tm : type. zz : tm.
inc : tm -> tm.
eval : tm -> tm -> type. eval/z : eval zz zz.
ev_s : eval E V -> eval (inc E) (inc V).
instr : type.
done : instr.
op : tm -> instr -> instr.

cat : instr -> instr -> instr -> type.   %% comment
cat_nil : cat done C C.
cat/o : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
comp : eval E V -> instr -> type.
comp/z : comp eval/z (op zz done).
comp_s : cat C1 (op zz done) C -> comp D1 C1 -> comp (ev_s D1) C.
f1 : tm -> tm.
ev_f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
comp/f1 : cat C1 done C -> comp D1 C1 -> comp (ev_f1 D1) C.
run : eval (inc zz) (inc zz) = ev_s eval/z.
compiled : comp (ev_s eval/z) (op zz (op zz done)) = comp_s (cat/o cat_nil) comp/z.
id : nn -> nn -> type.
refl : id N N.
e : id (suc (suc nz)) (suc (suc nz)) = refl.
e2 : id (add nz) (suc (suc (suc nz))) = refl.
is : nn -> type.
pp : is nz.

isd : is nz = pp.
