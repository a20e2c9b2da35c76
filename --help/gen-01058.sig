num : type.
nz : num.
suc : num -> num.
one : num = nz.
three : num = suc nz. seq : cotype.
sc : num -> seq -> seq.
st : seq = sc (suc (suc nz)) st.   %% comment
st2 : seq = odds. odds : seq = sc (suc (suc nz)) st3.
st3 : seq = st2.
ones : seq = sc nz (sc one ones).
e : type.
ez : e.
ss : e -> e.
ev : e -> e -> type.

ev/z : ev ez ez.
ev_s : ev E V -> ev (ss E) (ss V).
prog : type. cnil : prog.
ins : e -> prog -> prog.
conc : prog -> prog -> prog -> type.
conc/n : conc cnil C C.

conc_op : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
cc : ev E V -> prog -> type.
cc/z : cc ev/z (ins ez cnil).
ccs : conc C1 (ins ez cnil) C -> cc D1 C1 -> cc (ev_s D1) C.
op1 : e -> e.
ev/op1 : ev E1 V1 -> ev (op1 E1) (op1 E1).
cc/op1 : conc C1 cnil C -> cc D1 C1 -> cc (ev/op1 D1) C.
f2 : e -> e -> e. ev_f2 : ev E1 V1 -> ev E2 V2 -> ev (f2 E1 E2) (f2 V1 V2).   %% comment
cc/f2 : conc C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev_f2 D1 D2) C.
f3 : e -> e -> e -> e.   %% comment
ev_f3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (f3 E1 E2 E3) (f3 V1 V2 V3).

cc/f3 : conc C1 C2 A2 -> conc A2 C3 C -> cc D3 C3 -> cc D2 C2 -> cc D1 C1 -> cc (ev_f3 D1 D2 D3) C. run : ev (ss ez) (ss ez) = ev_s ev/z.
