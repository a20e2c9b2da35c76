nn : type.
zero : nn.
s : nn -> nn.   %% comment
e : type.
ez : e. es : e -> e.
step : e -> e -> type.
evz : step ez ez.
step/s : step E V -> step (es E) (es V).
prog : type.
done : prog.
ins : e -> prog -> prog.
conc : prog -> prog -> prog -> type.
conc_nil : conc done C C.
conc/o : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
cc : step E V -> prog -> type.
cc/z : cc evz (ins ez done).
ccs : conc C1 (ins ez done) C -> cc D1 C1 -> cc (step/s D1) C. f1 : e -> e.
ev_f1 : step E1 V1 -> step (f1 E1) (f1 V1).
cc/f1 : conc C1 done C -> cc D1 C1 -> cc (ev_f1 D1) C.
dv : step (es ez) (es ez) = step/s evz.
id : nn -> nn -> type. rf : {m : nn} id m m.
e2 : id zero zero = rf zero.

