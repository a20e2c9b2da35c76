%% d4 meets d2 twice: first under the assumptions [d4 = d4], then, inside d3, under
%% [d3 = d3, d4 = d4]. The second comparison is the first one's again, since d2's comparison
%% tests only pairs of d2, d1 and d0. The failure after them prints the lines of both, each
%% with its own assumptions.
s : cotype. z : s. c : s -> s -> s.
d0 : s = z. d1 : s = c d0 d0. d2 : s = c d1 d0. d3 : s = c d2 d1. d4 : s = c d3 d2.
e3 : s -> s -> s -> type. r : {y : s} {x : s} e3 y x x.
k : e3 (c z z) d4 d4 -> type.
m : k (r z d4).
