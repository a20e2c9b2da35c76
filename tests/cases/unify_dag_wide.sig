%% A definition that shares its predecessor twice, compared with itself: the comparison unfolds
%% 2^17 times and queues as many equations, yet it is shallow, so it checks without meeting
%% the stack guard.
s : cotype. z : s. c : s -> s -> s. d0 : s = z.
d1 : s = c d0 d0.
d2 : s = c d1 d1.
d3 : s = c d2 d2.
d4 : s = c d3 d3.
d5 : s = c d4 d4.
d6 : s = c d5 d5.
d7 : s = c d6 d6.
d8 : s = c d7 d7.
d9 : s = c d8 d8.
d10 : s = c d9 d9.
d11 : s = c d10 d10.
d12 : s = c d11 d11.
d13 : s = c d12 d12.
d14 : s = c d13 d13.
d15 : s = c d14 d14.
d16 : s = c d15 d15.
e : s -> s -> type. r : {x : s} e x x. k : e d16 d16 -> type. m : k (r d16).
