%% An implicit free variable whose type is solved by its use.
nat : type. s : nat -> nat. vec : nat -> type. c : vec N -> vec (s N).
