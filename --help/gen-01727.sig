num : type.
z : num.
s : num -> num.

term : type.
abs : (term -> term) -> term.
at : term -> term -> term.
size : term -> num -> type.
sa : size E1 N1 -> size E2 N2 -> size (at E1 E2) (s N1).
size/lam : ({x} size x (s z) -> size (F x) N) -> size (abs F) (s N).
ex : size (abs ([v] at v v)) (s (s (s z))) = size/lam ([v] [h] sa h h).
unit : type.

mk : unit.
red : num -> unit -> unit.
ff : unit -> unit.
unit2 : type.

tt : unit2 -> unit2.
g : unit = mk.
h : unit -> num = [a] s (s (s z)).
g2 : unit2 -> num = [a] z.
