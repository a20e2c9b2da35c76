%% random signature, 29 declarations
num : type.

o : num.   %% comment
s : num -> num.
two : num = o.
k : num = two.
inc : num -> num = [v] s (s v).
sum : num -> num -> num -> type.
sum/z : sum o N N.   %% comment
sum_s : sum M N P -> sum (s M) N (s P).
sum2 : sum (s (s (s k))) (s (s two)) (inc (s (s (s o)))) = sum_s (sum_s (sum_s sum/z)).
tm : type.
ez : tm.
inc2 : tm -> tm.
eval : tm -> tm -> type. ev_z : eval ez ez.
eval/s : eval E V -> eval (inc2 E) (inc2 V).
instr : type.

done : instr.
push : tm -> instr -> instr.
app : instr -> instr -> unknownname -> type.
app/n : app done C C.
app/o : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
comp : eval E V -> instr -> type.
comp_z : comp ev_z (push ez done).
ccs : app C1 (push ez done) C -> comp D1 C1 -> comp (eval/s D1) C.
t1 : tm -> tm.
eval/t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
comp/t1 : app C1 done C -> comp D1 C1 -> comp (eval/t1 D1) C.

ev1 : eval ez ez = ev_z.
