num : type.
zero : num.
s : num -> num.
three : num = s (s (s (s zero))).
exp : type.
ez : exp.
inc : exp -> exp.
eval : exp -> exp -> type.
evz : eval ez ez. ev_s : eval E V -> eval (inc E) (inc V). code : type.

halt : code.
op : exp -> code -> code.
conc : code -> code -> code -> type.
conc/n : conc halt C C.
conc/o : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
comp : eval E V -> code -> type.
ccz : comp evz (op ez halt).

comp_s : conc C1 (op ez halt) C -> comp D1 C1 -> comp (ev_s D1) C.
t1 : exp -> exp.
ev_t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
comp/t1 : conc C1 halt C -> comp D1 C1 -> comp (ev_t1 D1) C.
t2 : exp -> exp -> exp.
eval/t2 : eval E1 V1 -> eval E2 V2 -> eval (t2 E1 E2) (t2 V1 V2).

comp_t2 : conc C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (eval/t2 D1 D2) C.
run : eval (inc ez) (inc ez) = ev_s evz.
lab : num -> type.
lbl : {n} lab n.
use : {m} lab m -> type.
hd : use _ (lbl zero).
unit : type.
mk : unit.   %% comment
leaf : num -> num -> unit.
color : type.
node : color.
red : unit -> color.
k : color -> num -> unit = [x] [w] leaf (s (s (s zero))) w. f : unit = k node zero.
def : num = s (s (s (s zero))).
f2 : unit -> color -> color = [w] [w] w. 