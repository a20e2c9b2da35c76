num : type.
z : num.
suc : num -> num.
add : num -> num = [x] suc (suc x).
tm : type.
lit : tm.
ss : tm -> tm.   %% comment
step : tm -> tm -> type.
step/z : step lit lit.
step/s : step E V -> step (ss E) (ss V). instr : type.
done : instr. push : tm -> instr -> instr.
conc : instr -> instr -> instr -> type.
conc/n : conc done C C.
apo : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
cc : step E V -> instr -> type. cc/z : cc step/z (push lit done).
comp_s : conc C1 (push lit done) C -> cc D1 C1 -> cc (step/s D1) C.
op1 : tm -> tm.
step/op1 : step E1 V1 -> step (op1 E1) (op1 V1).
cc/op1 : conc C1 done C -> cc D1 C1 -> cc (step/op1 D1) C.
op2 : tm -> tm -> tm.
step/op2 : step E1 V1 -> step E2 V2 -> step (op2 E1 E2) (op2 V1 V2). comp_op2 : conc C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (step/op2 D1 D2) C.
f3 : tm -> tm -> tm -> tm.
step/f3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (f3 E1 E2 E3) (f3 V1 V2 V3).
cc/f3 : conc C1 C2 A2 -> conc A2 C3 C -> cc D3 C3 -> cc D2 C2 -> cc D1 C1 -> cc (step/f3 D1 D2 D3) C.
dv : step (ss lit) (ss lit) = step/s step/z.

