%% Carriage returns are identifier bytes and reach the output unchanged.
nat : type.
z : nat.