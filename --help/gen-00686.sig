peano : type.
nz : peano.
s : peano -> peano.
stream : cotype.
scons : peano -> stream -> stream.
ones : stream = b.
b : stream = scons (s (s nz)) ones2.
ones2 : stream = ones3.
ones3 : stream = ones.
tm : type.
zz : tm.
es : tm -> tm.

eval : tm -> tm -> type.
eval/z : eval zz zz.
ev_s : eval E V -> eval (es E) (es V).
instr : type.

cnil : instr.
push : tm -> instr -> instr. cat : instr -> instr -> instr -> type.
apn : cat cnil C C.
cat_op : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
comp : eval E V -> instr -> type.
ccz : comp eval/z (push zz cnil).
comp/s : cat C1 (push zz cnil) C -> comp D1 C1 -> comp (ev_s D1) C.
f1 : tm -> tm.
eval/f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
comp/f1 : cat C1 cnil C -> comp D1 C1 -> comp (eval/f1 D1) C.
f2 : tm -> tm -> tm.
eval/f2 : eval E1 V1 -> eval E2 V2 -> eval (f2 E1 E2) (f2 V1 V2).
comp/f2 : cat C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (eval/f2 D1 D2) C. op3 : tm ->; tm -> tm -> tm.
ev_op3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (op3 E1 E2 E3) (op3 V1 V2 V3).
comp_op3 : cat C1 C2 A2 -> cat A2 C3 C -> comp D3 C3 -> comp D2 C2 -> comp D1 C1 -> comp (ev_op3 D1 D2 D3) C.
ev1 : eval zz zz = eval/z.
color : type.
node : color.   %% comment
node2 : color.
color2 : type.
mk : peano -> color2.

ff : color2.
leaf : color2 -> color -> color2.
k : color = node2.
k2 : color2 = leaf (leaf (leaf (mk nz) node2) node) k.   %% comment
