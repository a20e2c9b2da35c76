%% The checked body of x has the implicit argument d inserted, whose body leads back to x: the
%% walk of d, which succeeded while x still held its first-pass body, is walked again and fails.
nat : type.
pred : nat -> type.
f : pred N -> nat.
d : nat = x.
q : pred d.
x : nat = f q.
