num : type.
z : num.
suc : num -> num.

plus2 : num -> num = [a] suc (suc a).
add : num -> num = [a] suc a. e : type.
ez : e.   %% comment
inc : e -> e.
eval : e -> e -> type.

eval/z : eval ez ez.
eval/s : eval E V -> eval (inc E) (inc V).
instr : type.
halt : instr.
push : e -> instr -> instr.
cat : instr -> instr -> instr -> type. cat_nil : cat halt C C.   %% comment
cat_op : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
cc : eval E V -> instr -> type. comp_z : cc eval/z (push ez halt).

comp_s : cat C1 (push ez halt) C -> cc D1 C1 -> cc (eval/s D1) C. f1 : e -> e.
ev_f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
cc/f1 : cat C1 halt C -> cc D1 C1 -> cc (ev_f1 D1) C.
dv : eval (inc (inc ez)) (inc (inc ez)) = eval/s (eval/s eval/z). 