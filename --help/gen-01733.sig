nn : type.
z : nn.
suc : nn -> nn.
two : nn = suc (suc (suc (suc z))).
one : nn = suc z.

dbl : nn -> nn = [a] suc (suc (suc a)). tm : type.
ez : tm.
es : tm -> tm.
eval : tm -> tm -> type.   %% comment
eval/z : eval ez ez.
eval/s : eval E V -> eval (es E) (es V).
instr : type. cnil : instr.
ins : tm -> instr -> instr.
conc : instr -> instr -> instr -> type.
apn : conc cnil C C.
apo : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
cc : {a : tm} {b : tm} eval a b -> instr -> type.
cc/z : cc _ _ eval/z (ins ez cnil).
comp_s : conc C1 (ins ez cnil) C -> cc _ _ D1 C1 -> cc _ _ (eval/s D1) C.
t1 : tm -> tm.
ev_t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
comp_t1 : conc C1 cnil C -> cc _ _ D1 C1 -> cc _ _ (ev_t1 D1) C.
f2 : tm -> tm -> tm.
ev_f2 : eval E1 V1 -> eval E2 V2 -> eval (f2 E1 E2) (f2 V2 V1).
cc/f2 : conc C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev_f2 D1 D2) C.
t3 : tm -> tm -> tm -> tm.
eval/t3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (t3 E1 E2 E3) (t3 V1 V2 V3).
comp_t3 : conc C1 C2 A2 -> conc A2 C3 C -> cc _ _ D3 C3 -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (eval/t3 D1 D2 D3) C.
run : eval ez ez = eval/z.
k : nn = z.
g : nn -> nn -> nn = [x] [b] z.
f : nn -> nn = [w] k.
g2 : nn -> nn -> nn = [a] [x] f k.
