%% A failure after comparisons of shared definitions carries the lines of every call that
%% they made, those of the second, repeated comparison of d1 with d1 included, each with the
%% context and the assumptions that it had.
s : cotype. z : s. c : s -> s -> s.
d0 : s = z. d1 : s = c d0 d0. d2 : s = c d1 d1.
e3 : s -> s -> s -> type. r : {y : s} {x : s} e3 y x x.
k : e3 (c z z) d2 d2 -> type.
m : k (r z d2).
