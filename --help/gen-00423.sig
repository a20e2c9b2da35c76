num : type.
z : num.
ns : num -> num.
c : num = ns (ns z). one : num = z.
add : num -> num = [a] ns (ns (ns a)).
e : type.
zz : e.
es : e -> e.
step : e -> e -> type. evz : step zz zz.   %% comment
evs : step E V -> step (es E) (es V).
code : type.
cnil : code.
op : e -> code -> code.
cat : code -> code -> code -> type. cat_nil : cat cnil C C.
apo : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
comp : step E V -> code -> type.
ccz : comp evz (op zz cnil).
comp_s : cat C1 (op zz cnil) C -> comp D1 C1 -> comp (evs D1) C.   %% comment
f1 : e -> e. ev_f1 : step E1 V1 -> step (f1 E1) (f1 V1). comp_f1 : cat C1 cnil C -> comp D1 C1 -> comp (ev_f1 D1) C.
t2 : e -> e -> e.
ev_t2 : step E1 V1 -> step E2 V2 -> step (t2 E1 E2) (t2 V2 V1).   %% comment
comp/t2 : cat C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev_t2 D1 D2) C.
run : step (es zz) (es zz) = evs evz.
