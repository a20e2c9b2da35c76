nat : type.
o : nat. suc : nat -> nat.
e : type.
ez : e.
inc : e -> e.   %% comment
eval : e -> e -> type.
eval/z : eval ez ez.
evs : eval E V -> eval (inc E) (inc V).
code : type.
cnil : code.
push : e -> code -> code.
cat : code -> code -> code -> type.
cat_nil : cat cnil C C.
apo : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
comp : {a : e} {v : e} eval a v -> code -> type.
comp/z : comp _ _ eval/z (push ez cnil).
ccs : cat C1 (push ez cnil) C -> comp _ _ D1 C1 -> comp _ _ (evs D1) C.
op1 : e -> e.

eval/op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).
comp/op1 : cat C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (eval/op1 D1) C. f2 : e -> e -> e. eval/f2 : eval E1 V1 -> eval E2 V2 -> eval (f2 E1 E2) (f2 V2 V1). comp_f2 : cat C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (eval/f2 D1 D2) C.
run : eval (inc (inc ez)) (inc (inc ez)) = evs (evs eval/z).
color : type.
ff : color -> nat -> color.
tt : nat -> color -> color.
unit : type.
node : unit.
k : color -> color -> unit = [w] [b] node.
