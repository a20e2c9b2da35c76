nat : type.
o : nat.
succ : nat -> nat.
plus2 : nat -> nat = [a] succ (succ (succ a)).
f : nat -> nat = [y] succ (succ y).
colist : cotype.
sc : nat -> colist -> colist.
ones : colist = a.
a : colist = sc o st.
st : colist = sc (succ (succ o)) ones.
b : colist = sc (succ o) b.
unit : type.
leaf : unit. ff : unit.
unit2 : type.
mk : unit2 -> unit2.
red : nat -> unit2 -> unit2.
ff2 : unit2.
h : nat = o.
f2 : unit2 -> unit2 = [w] red o (red (succ h) (mk (red h ff2))).
h2 : unit2 = f2 ff2.   %% comment
impl : nat -> type. wd : impl N = wd.
