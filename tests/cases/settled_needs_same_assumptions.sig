%% b2 against b is compared twice: first inside a2 against a, under the assumption
%% [a2 = a] that ends it, then on its own, under no assumption, where it unfolds further.
%% The failure after them prints the lines of both as they ran, the second with its own
%% unfolding.
s : cotype. z : s. sc : s -> s.
a : s = sc b. b : s = sc a.
a2 : s = sc b2. b2 : s = sc a2.
e3 : s -> s -> s -> type. r : {p : s} {q : s} {v : s} e3 v p q.
k : e3 z b a -> type.
m : k (r b2 a2 (sc z)).
