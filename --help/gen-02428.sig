num : type.
z : num.
ns : num -> num.
one : num = z.
three : num = ns z.
m : num = ns (ns (ns z)).
add : num -> num = [a] ns a.
sum : num -> num -> num -> type.
sum_z : {n : num} sum z n n.   %% comment
sum/s : {m : num} {n : num} {p : num} sum m n p -> sum (ns m) n (ns p).
sum2 : sum one one z = sum_z z.
d : sum (ns (ns (ns one))) one (ns (ns (ns one))) = sum/s _ _ _ (sum/s _ _ _ (sum/s _ _ _ (sum_z z))).
one+one : sum (ns one) (ns (ns one)) m = sum/s _ _ _ (sum_z _).
e : type.
lit : e.
es : e -> e.
eval : e -> e -> type.
evz : eval lit lit.
ev_s : eval E V -> eval (es E) (es V). prog : type.
done : prog.
push : e -> prog -> prog.
cat : prog -> prog -> prog -> type.
cat/n : cat done C C.
cat/o : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
comp : eval E V -> prog -> type.
ccz : comp evz (push lit done).
ccs : cat C1 (push lit done) C -> comp D1 C1 -> comp (ev_s D1) C. t1 : e -> e. eval/t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
comp_t1 : cat C1 done C -> comp D1 C1 -> comp (eval/t1 D1) C.
op2 : e -> e -> e.
eval/op2 : eval E1 V1 -> eval E2 V2 -> eval (op2 E1 E2) (op2 V1 V2).
comp_op2 : cat C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (eval/op2 D1 D2) C.
op3 : e -> e -> e -> e.   %% comment
ev_op3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (op3 E1 E2 E3) (op3 V1 V2 V3).
comp_op3 : cat C1 C2 A2 -> cat A2 C3 C -> comp D3 C3 -> comp D2 C2 -> comp D1 C1 -> comp (ev_op3 D1 D2 D3) C.
dv : eval (es lit) (es lit) = ev_s evz.
eq : num -> num -> type.
refl : eq N N.
q : eq (ns (ns (ns (ns one)))) (ns (ns (ns (ns z)))) = refl.
