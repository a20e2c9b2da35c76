%% random signature, 28 declarations
nn : type.
zero : nn.
succ : nn -> nn.
k : nn = succ (succ zero).
two : nn = succ k.
k2 : nn = zero.
exp : type.
lit : exp.   %% comment
es : exp -> exp.
eval : exp -> exp -> type.
eval/z : eval lit lit.
evs : eval E V -> eval (es E) (es V).
instr : type.
halt : instr.
ins : exp -> instr -> instr.
conc : instr -> instr -> instr -> type.
conc/n : conc halt C C. apo : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3). compile : eval E V -> instr -> type.

compile/z : compile eval/z (ins lit halt).
compile/s : conc C1 (ins lit halt) C -> compile D1 C1 -> compile (evs D1) C.
op1 : exp -> exp.
eval/op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).
comp_op1 : conc C1 halt C -> compile D1 C1 -> compile (eval/op1 D1) C.
t2 : exp -> exp -> exp.
eval/t2 : eval E1 V1 -> eval E2 V2 -> eval (t2 E1 E2) (t2 V1 V2).
comp_t2 : conc C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (eval/t2 D1 D2) C.
run : eval lit lit = eval/z.
