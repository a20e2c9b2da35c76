%% a's walk of g's first-pass body enters no lambda; b's walk of g's eta-expanded body enters
%% one, and the binder printed last is numbered after both.
nat : type. z : nat. s : nat -> nat.
a : nat = g z.
g : nat -> nat = s.
b : nat = g z.
c : nat -> nat = s.
