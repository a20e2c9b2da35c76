nn : type.
o : nn.
s : nn -> nn.
c : nn = s (s (s (s o))).
two : nn = c.
two2 : nn = o.
e : type.

lit : e.
inc : e -> e.
eval : e -> e -> type.
ev_z : eval lit lit.
eval/s : eval E V -> eval (inc E) (inc V).
instr : type.
done : instr. op : e -> instr -> instr.
app : instr -> instr -> instr -> type.
apn : app done C C.
apo : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
comp : eval E V -> instr -> type.
ccz : comp ev_z (op lit done).
comp_s : app C1 (op lit done) C -> comp D1 C1 -> comp (eval/s D1) C.
t1 : e -> e.
ev_t1 : eval E1 V1 -> eval (t1 E1) (t1 E1).
comp_t1 : app C1 done C -> comp D1 C1 -> comp (ev_t1 D1) C.
op2 : e -> e -> e.
eval/op2 : eval E1 V1 -> eval E2 V2 -> eval (op2 E1 E2) (op2 V1 V2).
comp/op2 : app C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (eval/op2 D1 D2) C.   %% comment
f3 : e -> e -> e -> e.
eval/f3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (f3 E1 E2 E3) (f3 V1 V2 V3).
comp_f3 : app C1 C2 A2 -> app A2 C3 C -> comp D3 C3 -> comp D2 C2 -> comp D1 C1 -> comp (eval/f3 D1 D2 D3) C.
dv : eval (inc lit) (inc (inc lit)) = eval/s ev_z.
vd : nn -> type.
wd : vd N = wd.
