num : type.
nz : num.
s : num -> num.
three : num = s nz.
m : num = nz.
m2 : num = s three.
add : num -> num = [a] s a.   %% comment
f : num -> num = [v] s (s (s v)).
e : type.
ez : e.
es : e -> e.
ev : e -> e -> type.
ev/z : ev ez ez.
ev/s : ev E V -> ev (es E) (es V).
instr : type.
cnil : instr.
op : e -> instr -> instr.
conc : instr -> instr -> instr -> type. conc_nil : conc cnil C C.
conc_op : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
comp : ev E V -> instr -> type.
ccz : comp ev/z (op ez cnil).
comp/s : conc C1 (op ez cnil) C -> comp D1 C1 -> comp (ev/s D1) C.
f1 : e -> e. ev/f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
comp_f1 : conc C1 cnil C -> comp D1 C1 -> comp (ev/f1 D1) C.
ev1 : ev (es (es ez)) (es (es ez)) = ev/s (ev/s ev/z).
