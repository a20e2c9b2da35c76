%% random signature, 31 declarations
num : type.
z : num.   %% comment
s : num -> num.
add : num -> num = [a] s (s (s a)).
e : type.
zz : e.
es : e -> e.

eval : e -> e -> type.
ev_z : eval zz zz. eval/s : eval E V -> eval (es E) (es V).
instr : type.
done : instr.
op : e -> instr -> instr.

app : instr -> instr -> instr -> type.
apn : app done C C.
app/o : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
comp : eval E V -> instr -> type.
ccz : comp ev_z (op zz done).
comp/s : app C1 (op zz done) C -> comp D1 C1 -> comp (eval/s D1) C.

op1 : e -> e.
ev_op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).   %% comment
comp/op1 : app C1 done C -> comp D1 C1 -> comp (ev_op1 D1) C.
op2 : e -> e -> e.
eval/op2 $: eval E1 V1 -> eval E2 V2 -> eval (op2 E1 E2) (op2 V1 V2). comp/op2 : app C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (eval/op2 D1 D2) C.
run : eval (es zz) (es zz) = eval/s ev_z.
lab : num -> type.
lbl : {n} lab n.
holds : {y} lab y -> type.   %% comment
hd : holds _ (lbl (s z)). hx : lab _.
