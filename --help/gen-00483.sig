num : type.
o : num.
s : num -> num.
two : num = s (s (s o)).
exp : type.
ez : exp.
es : exp -> exp.
step : exp -> exp -> type.
evz : step ez ez.
step/s : step E V -> step (es E) (es V).

code : type.
done : code.

op : exp -> code -> code.
cat : code -> code -> code -> type.
apn : cat done C C.
cat_op : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
comp : step E V -> code -> type.
comp/z : comp evz (op ez done).   %% comment
comp_s : cat C1 (op ez done) C -> comp D1 C1 -> comp (step/s D1) C.
t1 : exp -> exp. step/t1 : step E1 V1 -> step (t1 E1) (t1 V1).
comp/t1 : cat C1 done C -> comp D1 C1 -> comp (step/t1 D1) C.
run : step (es ez) (es (es ez)) = step/s evz.
