num : type.
z : num.
s : num -> num. c : num = z.
c2 : num = s z.
add : num -> num = [y] s y.
add2 : num -> num = [v] s (s v). colist : cotype.
cons : num -> colist -> colist. evens : colist = cons (s z) (cons c2 odds).   %% comment
odds : colist = evens.
evens2 : colist = cons z b.
b : colist = cons z evens2.
st : colist = cons (s z) st. e : type.
lit : e. inc : e -> e.
eval : e -> e -> type.
ev_z : eval lit lit.
evs : eval E V -> eval (inc E) (inc V).
instr : type.
done : instr.
push : e -> instr -> instr.
conc : instr -> instr -> instr -> type. apn : conc done C C.
conc_op : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
comp : {a : e} {v : e} eval a v -> instr -> type.
comp/z : comp _ _ ev_z (push lit done). comp/s : conc C1 (push lit done) C -> comp _ _ D1 C1 -> comp _ _ (evs D1) C.
op1 : e -> e. ev_op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).
comp/op1 : conc C1 done C -> comp _ _ D1 C1 -> comp _ _ (ev_op1 D1) C. run : eval (inc lit) (inc lit) = evs ev_z.   %% comment
