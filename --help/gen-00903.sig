nn : type.
z : nn.
suc : nn -> nn. e : type.
zz : e. es : e -> e. ev : e -> e -> type.
ev/z : ev zz zz.
ev_s : ev E V -> ev (es E) (es V).   %% comment
code : type.
cnil : code. op : e -> code -> code.
cat : code -> code -> code -> type.
cat/n : cat cnil C C.
cat_op : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
comp : ev E V -> code -> type.
comp_z : comp ev/z (op zz cnil).
comp/s : cat C1 (op zz cnil) C -> comp D1 C1 -> comp (ev_s D1) C.

f1 : e -> e.
ev_f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
comp_f1 : cat C1 cnil C -> comp D1 C1 -> comp (ev_f1 D1) C.
op2 : e -> e -> e.
ev/op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2).
comp_op2 : cat C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev/op2 D1 D2) C.
op3 : e -> e -> e -> e.
ev/op3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (op3 E1 E2 E3) (op3 V1 V2 V3).
comp_op3 : cat C1 C2 A2 -> cat A2 C3 C -> comp D3 C3 -> comp D2 C2 -> comp D1 C1 -> comp (ev/op3 D1 D2 D3) C.
ev1 : ev (es zz) (es zz) = ev_s ev/z. 