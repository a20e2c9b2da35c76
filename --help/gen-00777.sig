%% random signature, 20 declarations
nat : type.   %% comment
zero : nat.
ns : nat -> nat.
sum : nat -> nat -> nat -> type.
sum_z : sum zero N N.
ps : sum M N P -> sum (ns M) N (ns P).
d : sum (ns (ns (ns zero))) zero (ns (ns (ns zero))) = ps (ps (ps sum_z)).
id : nat -> nat -> type.
rf : id N N.
eq1 : id zero zero = rf.
eq1'2 : id (ns (ns (ns (ns zero)))) (ns (ns (ns (ns zero)))) = rf.
q : id (ns (ns (ns zero))) (ns (ns (ns zero))) = rf.
unit : type.
node : unit.
ff : nat -> nat -> unit.
color : type.

red : color. f : color -> unit = [a] node.
g : color -> unit -> nat = [b] [y] zero.
def : unit = ff (ns (g red node)) (ns (g red node)).
