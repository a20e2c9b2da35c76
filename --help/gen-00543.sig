%% random signature, 29 declarations
nat : type.
zero : nat.
succ : nat -> nat.
e : type.
ez : e.
es : e -> e. eval : e -> e -> type.

evz : eval ez ez.
ev_s : eval E V -> eval (es E) (es V). prog : type.
done : prog.
ins : e -> prog -> prog.
app : prog -> prog -> prog -> type.
apn : app done C C.

app_op : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).

cc : {a : e} {v : e} eval a v -> prog -> type.
ccz : cc _ _ evz (ins ez done).
ccs : app C1 (ins ez done) C -> cc _ _ D1 C1 -> cc _ _ (ev_s D1) C.
op1 : e -> e. eval/op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).
comp_op1 : app C1 done C -> cc _ _ D1 C1 -> cc _ _ (eval/op1 D1) C.
f2 : e -> e -> e.
eval/f2 : eval E1 V1 -> eval E2 V2 -> eval (f2 E1 E2) (f2 V1 V2).
comp_f2 : app C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (eval/f2 D1 D2) C.
op3 : e -> e -> e -> e.
ev_op3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (op3 E1 E2 E3) (op3 V1 V2 V3).
cc/op3 : app C1 C2 A2 -> app A2 C3 C -> cc _ _ D3 C3 -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev_op3 D1 D2 D3) C. run : eval (es ez) (es ez) = ev_s evz. compiled : cc _ _ (ev_s evz) (ins ez (ins ez done)) = ccs (app_op apn) ccz.
