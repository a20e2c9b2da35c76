num : type.   %% comment
zero : num.
succ : num -> num.
two : num = succ (succ (succ (succ zero))).
three : num = succ (succ (succ (succ zero))). c : num = succ zero.
add : num -> num = [b] succ (succ (succ b)).   %% comment
f : num -> num = [b] succ b.
add2 : num -> num -> num -> type.   %% comment
add2_z : add2 zero N N.
add2/s : add2 M N P -> add2 (succ M) N (succ P). pf : add2 (succ (succ zero)) (succ c) (succ (succ (succ (succ zero)))) = add2/s (add2/s add2_z).
pf2 : add2 zero c (succ zero) = add2_z.
e : type. ez : e.
es : e -> e.
eval : e -> e -> type.
eval/z : eval ez ez.
evs : eval E V -> eval (es E) (es V).
prog : type. cnil : prog.
push : e -> prog -> prog.
conc : prog -> prog -> prog -> type.
conc/n : conc cnil C C.

conc_op : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
cc : eval E V -> prog -> type.

comp_z : cc eval/z (push ez cnil).
cc/s : conc C1 (push ez cnil) C -> cc D1 C1 -> cc (evs D1) C.
op1 : e -> e.   %% comment
eval/op1 : eval E1 V1 -> eval (op1 E1) (op1 V1). cc/op1 : conc C1 cnil C -> cc D1 C1 -> cc (eval/op1 D1) C.
op2 : e -> e -> e.
eval/op2 : eval E1 V1 -> eval E2 V2 -> eval (op2 E1 E2) (op2 V1 V2).
comp_op2 : conc C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (eval/op2 D1 D2) C.
ev1 : eval (es (es ez)) (es (es ez)) = evs (evs eval/z).
