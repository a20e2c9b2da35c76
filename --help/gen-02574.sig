nat : type.
zero : nat.
succ : nat -> nat.
stream : cotype.
cons : nat -> stream -> stream.
st : stream = a.
a : stream = cons zero (cons zero b).
b : stream = st.
b2 : stream = ones.
ones : stream = cons (succ (succ zero)) ones2.
ones2 : stream = ones3. ones3 : stream = b2.
term : type.
lam : (term -> term) -> term. at : term -> term -> term.
size : term -> nat -> type.

sa : size E1 N1 -> size E2 N2 -> size (at E1 E2) (succ N1).
sl : ({x} size x (succ zero) -> size (F x) N) -> size (lam F) (succ N).
d : size (lam ([y] at (lam ([q] q)) y)) (succ (succ (succ (succ zero)))) = sl ([y] [k] sa (sl ([q] [g] g)) k).
