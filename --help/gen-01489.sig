num : type.
z : num.
s : num -> num. e : type.
ez : e.
ss : e -> e.
ev : e -> e -> type.
evz : ev ez ez.
ev/s : ev E V -> ev (ss E) (ss V).
prog : type.
done : prog.

push : e -> prog -> prog.

cat : prog -> prog -> prog -> type.
cat_nil : cat done C C.
cat/o : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
cc : ev E V -> prog -> type. cc/z : cc evz (push ez done).   %% comment
comp_s : cat C1 (push ez done) C -> cc D1 C1 -> cc (ev/s D1) C.
t1 : e -> e.
ev_t1 : ev E1 V1 -> ev (t1 E1) (t1 V1). cc/t1 : cat C1 done C -> cc D1 C1 -> cc (ev_t1 D1) C.
run : ev ez ez = evz.
mark : num -> type.
tagged : {n : num} mark n.
holds : {m} mark m -> type. ok1 : holds _ (tagged (s (s (s z)))).
