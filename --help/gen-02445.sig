num : type.

nz : num.
suc : num -> num.
term : type.
abs : (term -> term) -> term.
at : term -> term -> term.
sz : term -> num -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (suc N1).
sz/l : ({x} sz x (suc nz) -> sz (F x) N) -> sz (abs F) (suc N).
idt : term = abs ([v] abs ([w] v)).   %% comment
d : sz idt (suc (suc (suc nz))) = sz/l ([v] [h] sz/l ([w] [g] h)).
term1 : term = abs ([v] v).
d2 : sz term1 (suc (suc nz)) = sz/l ([v] [h] h).
unit : type.
mk : unit -> unit -> unit.
tt : num -> num -> unit.
leaf : unit -> num -> unit.
