%% random signature, 28 declarations
nn : type.
zero : nn.
ns : nn -> nn.
e : type.
ez : e.
ss : e -> e.
eval : e -> e -> type.
eval/z : eval ez ez.   %% comment
eval/s : eval E V -> eval (ss E) (ss V).
prog : type.

done : prog.
push : e -> prog -> prog.

cat : prog -> prog -> prog -> type.
apn : cat done C C.
cat_op : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
comp : eval E V -> prog -> type.
comp_z : comp eval/z (push ez done).
comp/s : cat C1 (push ez done) C -> comp D1 C1 -> comp (eval/s D1) C.
op1 : e -> e.

eval/op1 : eval E1 V1 -> eval (op1 E1) (op1 V1). comp/op1 : cat C1 done C -> comp D1 C1 -> comp (eval/op1 D1) C.
t2 : e -> e -> e. eval/t2 : eval E1 V1 -> eval E2 V2 -> eval (t2 E1 E2) (t2 V1 V2).
comp_t2 : cat C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (eval/t2 D1 D2) C.   %% comment
t3 : e -> e -> e -> e.
ev_t3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (t3 E1 E2 E3) (t3 V1 V2 V3).
comp_t3 : cat C1 C2 A2 -> cat A2 C3 C -> comp D3 C3 -> comp D2 C2 -> comp D1 C1 -> comp (ev_t3 D1 D2 D3) C.

dv : eval (ss (ss ez)) (ss (ss ez)) = eval/s (eval/s eval/z).
