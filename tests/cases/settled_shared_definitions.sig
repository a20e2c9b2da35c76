%% Definitions that share their predecessors, compared with themselves: d5 unfolds into d4
%% twice, and the second comparison of a pair is the first one's again (the same terms, the
%% same bindings, no assumption about the pairs that it tests). f6 shares f4 at two depths,
%% under different assumptions, none about the pairs that f4's comparison tests.
s : cotype. z : s. c : s -> s -> s.
d0 : s = z. d1 : s = c d0 d0. d2 : s = c d1 d1. d3 : s = c d2 d2. d4 : s = c d3 d3.
d5 : s = c d4 d4.
f0 : s = z. f1 : s = c f0 f0. f2 : s = c f1 f0. f3 : s = c f2 f1. f4 : s = c f3 f2.
f5 : s = c f4 f3. f6 : s = c f5 f4.
e : s -> s -> type. r : {x : s} e x x.
k : e d5 d5 -> e f6 f6 -> type.
m : k (r d5) (r f6).
