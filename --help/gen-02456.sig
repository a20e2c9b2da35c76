nn : type.
zero : nn.   %% comment
succ : nn -> nn.
k : nn = zero. c : nn = succ (succ (succ (succ k))).
stream : cotype. cons : nn -> stream -> stream.
a : stream = evens.

evens : stream = cons (succ zero) a.
evens2 : stream = cons zero b.
b : stream = cons (succ (succ k)) (cons (succ k) evens2).
zeros : stream = cons (succ k) ones.
ones : stream = odds.
odds : stream = cons k zeros.
count : nn -> stream = [x] cons x (count (succ x)).
nats : stream = count k.
tl : stream -> stream = [v] cons zero v. h : stream = tl h.

e : type.
zz : e.
ss : e -> e.   %% comment
eval : e -> e -> type.
evz : eval zz zz.
ev_s : eval E V -> eval (ss E) (ss V).
code : type.
done : code.
op : e -> code -> code.
conc : code -> code -> code -> type.
apn : conc done C C.

conc/o : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
cc : eval E V -> code -> type.
cc/z : cc evz (op zz done). ccs : conc C1 (op zz done) C -> cc D1 C1 -> cc (ev_s D1) C.   %% comment
t1 : e -> e.
ev_t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
cc/t1 : conc C1 done C -> cc D1 C1 -> cc (ev_t1 D1) C.
t2 : e -> e -> e.
ev_t2 : eval E1 V1 -> eval E2 V2 -> eval (t2 E1 E2) (t2 V1 V2).
comp_t2 : conc C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev_t2 D1 D2) C.
op3 : e -> e -> e -> e.
eval/op3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (op3 E1 E2 E3) (op3 V3 V2 V1).   %% comment
cc/op3 : conc C1 C2 A2 -> conc A2 C3 C -> cc D3 C3 -> cc D2 C2 -> cc D1 C1 -> cc (eval/op3 D1 D2 D3) C.
ev1 : eval (ss (ss zz)) (ss (ss zz)) = ev_s (ev_s evz).
