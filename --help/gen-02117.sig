nn : type.
z : nn.
s : nn -> nn.
seq : cotype.
cons : nn -> seq -> seq.
st : seq = cons (s (s z)) st.
ones : seq = cons z ones.
exp : type.
ez : exp.
ss : exp -> exp.   %% comment
eval : exp -> exp -> type. eval/z : eval ez ez.
eval/s : eval E V -> eval (ss E) (ss V).
instr : type.
done : instr.
push : exp -> instr -> instr.
cat : instr -> instr -> instr -> type.
apn : cat done C C.
apo : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
compile : eval E V -> instr -> type.
compile/z : compile eval/z (push ez done).
ccs : cat C1 (push ez done) C -> compile D1 C1 -> compile (eval/s D1) C.
f1 : exp -> exp.
eval/f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
compile/f1 : cat C1 done C -> compile D1 C1 -> compile (eval/f1 D1) C.
run : eval ez ez = eval/z.   %% comment
tag : nn -> type. tagged : {x : nn} tag x. chk : {y} tag y -> type.
used : chk _ (tagged (s z)).
free : tag _.
