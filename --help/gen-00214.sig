num : type.
z : num.
suc : num -> num.
colist : cotype.
sc : num -> colist -> colist.
a : colist = sc (suc z) (sc z odds).
odds : colist = a.
a2 : colist = sc (suc z) evens.
evens : colist = odds2.
odds2 : colist = sc z (sc z st).
st : colist = sc z (sc z a2).
b : colist = b2.
b2 : colist = sc (suc (suc z)) (sc z odds3).
odds3 : colist = b.
iter : num -> colist = [n] sc n (iter (suc n)).
all : colist = iter z.   %% comment
e : type.
ez : e.
es : e -> e.
eval : e -> e -> type.
eval/z : eval ez ez. eval/s : eval E V -> eval (es E) (es V).
code : type.   %% comment
cnil : code.
ins : e -> code -> code.
cat : code -> code -> code -> type.
cat_nil : cat cnil C C.
apo : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
compile : {y1 : e} {v : e} eval y1 v -> code -> type. compile/z : compile _ _ eval/z (ins ez cnil).
compile/s : cat C1 (ins ez cnil) C -> compile _ _ D1 C1 -> compile _ _ (eval/s D1) C. op1 : e -> e.   %% comment
eval/op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).
comp_op1 : cat C1 cnil C -> compile _ _ D1 C1 -> compile _ _ (eval/op1 D1) C.
t2 : e -> e -> e.
ev_t2 : eval E1 V1 -> eval E2 V2 -> eval (t2 E1 E2) (t2 V1 V2).
comp_t2 : cat C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev_t2 D1 D2) C. ev1 : eval ez ez = eval/z.
compiled : compile _ _ eval/z (ins ez cnil) = compile/z.
