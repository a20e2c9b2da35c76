%% The same under a binder and with a hole solved first: the repeated comparisons print the
%% binding and the solved metavariable in their context lines.
s : cotype. z : s. c : s -> s -> s.
d0 : s = z. d1 : s = c d0 d0. d2 : s = c d1 d1.
e : s -> s -> s -> type. r : {x : s} {w : s} e w x x.
k : {w : s} e w d2 d2 -> type.
m : {v : s} k (c v v) (r _ v).
