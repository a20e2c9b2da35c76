%% random signature, 10 declarations
nat : type.
nz : nat.
s : nat -> nat.
m : nat = s (s nz).
c : nat = s m. color : type.
ff : color -> color -> color. ff2 : color -> color -> color.
node : color -> color.
k : color -> color -> nat = [a] [a] s (s (s nz)).
