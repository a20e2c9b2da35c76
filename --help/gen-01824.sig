peano : type.
o : peano.
s : peano -> peano.
one : peano = s (s (s (s o))).
add : peano -> peano = [b] s (s b).   %% comment
e : type.
lit : e.
es : e -> e.
eval : e -> e -> type.
eval/z : eval lit lit.
evs : eval E V -> eval (es E) (es V). code : type. done : code. push : e -> code -> code.
cat : code -> code -> code -> type. cat_nil : cat done C C.
apo : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).   %% comment
cc : eval E V -> code -> type.
ccz : cc eval/z (push lit done).
ccs : cat C1 (push lit done) C -> cc D1 C1 -> cc (evs D1) C.
t1 : e -> e.
eval/t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
comp_t1 : cat C1 done C -> cc D1 C1 -> cc (eval/t1 D1) C.
t2 : e -> e -> e.
ev_t2 : eval E1 V1 -> eval E2 V2 -> eval (t2 E1 E2) (t2 V1 V2).
cc/t2 : cat C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev_t2 D1 D2) C.
t3 : e -> e -> e -> e.
ev_t3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (t3 E1 E2 E3) (t3 V1 V2 V3).   %% comment
cc/t3 : cat C1 C2 A2 -> cat A2 C3 C -> cc D3 C3 -> cc D2 C2 -> cc D1 C1 -> cc (ev_t3 D1 D2 D3) C.
run : eval (es lit) (es lit) = evs eval/z. 