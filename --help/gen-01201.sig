nat : type.
z : nat. s : nat -> nat.
stream : cotype.
sc : nat -> stream -> stream.
odds : stream = sc (s z) odds.
from : nat -> stream = [m] sc m (from (s m)).
from0 : stream = from z.
wrap : stream -> stream = [a] sc z a.
loop : stream = wrap loop.
term : type.
abs : (term -> term) -> term.   %% comment
at : term -> term -> term.
depth : term -> nat -> type. depth/ap : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (s N1). sl : ({x} depth x (s z) -> depth (F x) N) -> depth (abs F) (s N).
sz1 : depth (abs ([v] abs ([w] v))) (s (s (s z))) = sl ([v] [k] sl ([w] [g] k)).
d : depth (abs ([y] at y y)) (s (s z)) = sl ([y] [k] depth/ap k k).
bool : type.
tt : nat -> bool.
mk : nat -> bool -> bool.
g : bool -> nat -> bool = [a] [a] tt z.
h : bool -> nat = [y] s (s (s (s z))).
