num : type.
zero : num.
ns : num -> num.
m : num = ns (ns zero).
one : num = ns (ns (ns zero)).
plus2 : num -> num = [x] ns (ns x).
e : type.
zz : e.
es : e -> e.   %% comment
step : e -> e -> type. ev_z : step zz zz.
ev_s : step E V -> step (es E) (es V).
instr : type.
cnil : instr.
op : e -> instr -> instr.
conc : instr -> instr -> instr -> type.
conc/n : conc cnil C C.
apo : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
cc : step E V -> instr -> type.   %% comment
comp_z : cc ev_z (op zz cnil).
comp_s : conc C1 (op zz cnil) C -> cc D1 C1 -> cc (ev_s D1) C.
f1 : e -> e.
ev_f1 : step E1 V1 -> step (f1 E1) (f1 V1). cc/f1 : conc C1 cnil C -> cc D1 C1 -> cc (ev_f1 D1) C.
op2 : e -> e -> e.
step/op2 : step E1 V1 -> step E2 V2 -> step (op2 E1 E2) (op2 V1 V2).
cc/op2 : conc C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (step/op2 D1 D2) C.
op3 : e -> e -> e -> e.
step/op3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (op3 E1 E2 E3) (op3 V1 V2 V3).
cc/op3 : conc C1 C2 A2 -> conc A2 C3 C -> cc D3 C3 -> cc D2 C2 -> cc D1 C1 -> cc (step/op3 D1 D2 D3) C.
dv : step (es (es zz)) (es (es zz)) = ev_s (ev_s ev_z).
