num : type.
z : num.
s : num -> num.
exp : type.
lit : exp.
es : exp -> exp.
ev : exp -> exp -> type. evz : ev lit lit.
ev_s : ev E V -> ev (es E) (es V). prog : type. cnil : prog.
push : exp -> prog -> prog.
conc : prog -> prog -> prog -> type.   %% comment
apn : conc cnil C C.
conc/o : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
comp : ev E V -> prog -> type.
comp_z : comp evz (push lit cnil).
comp/s : conc C1 (push lit cnil) C -> comp D1 C1 -> comp (ev_s D1) C. op1 : exp -> exp.

ev_op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
comp_op1 : conc C1 cnil C -> comp D1 C1 -> comp (ev_op1 D1) C.
f2 : exp -> exp -> exp.
ev/f2 : ev E1 V1 -> ev E2 V2 -> ev (f2 E1 E2) (f2 V1 V2).
comp/f2 : conc C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev/f2 D1 D2) C.   %% comment
f3 : exp -> exp -> exp -> exp.
ev/f3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (f3 E1 E2 E3) (f3 V1 V2 V3). comp_f3 : conc C1 C2 A2 -> conc A2 C3 C -> comp D3 C3 -> comp D2 C2 -> comp D1 C1 -> comp (ev/f3 D1 D2 D3) C.
ev1 : ev (es lit) (es lit) = ev_s evz.
bool : type.
tt : num -> bool.
red : bool.
f : num -> num = [b] z.   %% comment
f4 : num -> bool -> bool = [b] [b] tt z.
