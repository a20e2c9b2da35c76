nat : type.
nz : nat.
succ : nat -> nat.
three : nat = succ nz.
c : nat = succ nz.
str : cotype.
scons : nat -> str -> str.
st : str = scons (succ three) st.
a : str = scons nz a.
st2 : str = odds.
odds : str = scons nz evens.
evens : str = scons nz b.
b : str = scons c (scons (succ nz) st2).
iter : nat -> str = [n] scons n (iter (succ n)).
all : str = iter nz.
eq : nat -> nat -> type.
eq/refl : eq N N. pf : eq (succ (succ nz)) (succ three) = eq/refl.
unit : type.
ff : nat -> unit.
leaf : nat -> unit.
mk : unit.
unit2 : type.
red : unit -> unit -> unit2.
mk2 : nat -> unit -> unit2. node : unit -> unit2.
f : nat = succ (succ (succ nz)).
h : unit2 = mk2 (succ f) (ff f).
g : unit2 -> nat -> unit2 = [w] [x] mk2 (succ (succ (succ x))) mk.
