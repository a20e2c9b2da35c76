%% One placeholder per implicit parameter, one feeding line per level, then one per remaining spine.
nat : type.
z : nat.
s : nat -> nat.
vec : nat -> type.
vnil : vec z.
vcons : nat -> vec N -> vec (s N).
single : vec (s z) = vcons z vnil z.
