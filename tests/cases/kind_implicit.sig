%% A kind gets implicit parameters through the terms in it.
nat : type. vec : nat -> type. P : vec N -> type.
