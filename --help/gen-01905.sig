nat : type.

nz : nat.
succ : nat -> nat. tm : type.
zz : tm.
es : tm -> tm. ev : tm -> tm -> type.
ev/z : ev zz zz.
ev_s : ev E V -> ev (es E) (es V).
prog : type.
cnil : prog.
ins : tm -> prog -> prog.
conc : prog -> prog -> prog -> type.
conc_nil : conc cnil C C.
apo : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
comp : ev E V -> prog -> type. comp/z : comp ev/z (ins zz cnil).
comp_s : conc C1 (ins zz cnil) C -> comp D1 C1 -> comp (ev_s D1) C.

op1 : tm -> tm.
ev/op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
comp/op1 : conc C1 cnil C -> comp D1 C1 -> comp (ev/op1 D1) C.
op2 : tm -> tm -> tm.
ev_op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2).
comp/op2 : conc C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev_op2 D1 D2) C.
op3 : tm -> tm -> tm -> tm.
ev/op3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (op3 E1 E2 E3) (op3 V1 V2 V3).
comp_op3 : conc C1 C2 A2 -> conc A2 C3 C -> comp D3 C3 -> comp D2 C2 -> comp D1 C1 -> comp (ev/op3 D1 D2 D3) C.
run : ev (es (es zz)) (es (es (es zz))) = ev_s (ev_s ev/z).
