nat : type.
nz : nat.
s : nat -> nat.
two : nat = s nz.
three : nat = s (s (s two)). two2 : nat = s (s nz).

e : type.
ez : e.
es : e -> e.
ev : e -> e -> type.
ev_z : ev ez ez.
ev_s : ev E V -> ev (es E) (es V).
prog : type.
halt : prog.
op : e -> prog -> prog.
app : prog -> prog -> prog -> type.
apn : app halt C C.
app_op : app C1 C2 C3 -> app (op E C1) C2 (op E C3).   %% comment
comp : {a : e} {v : e} ev a v -> prog -> type.
comp/z : comp _ _ ev_z (op ez halt).
comp/s : app C1 (op ez halt) C -> comp _ _ D1 C1 -> comp _ _ (ev_s D1) C.
op1 : e -> e.
ev_op1 : ev E1 V1 -> ev (op1 E1) (op1 V1). comp/op1 : app C1 halt C -> comp _ _ D1 C1 -> comp _ _ (ev_op1 D1) C. f2 : e -> e -> e.
ev_f2 : ev E1 V1 -> ev E2 V2 -> ev (f2 E1 E2) (f2 V1 V2).
comp/f2 : app C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_f2 D1 D2) C. op3 : e -> e -> e -> e.
ev/op3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (op3 E1 E2 E3) (op3 V1 V2 V3).
comp_op3 : app C1 C2 A2 -> app A2 C3 C -> comp _ _ D3 C3 -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev/op3 D1 D2 D3) C.
ev1 : ev ez ez = ev_z.   %% comment
unit : type.
tt : unit.
f : unit -> nat -> unit = [x] [a] tt.
f3 : nat -> unit = [x] tt. f4 : nat -> nat -> unit = [a] [b] tt.
