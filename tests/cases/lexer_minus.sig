%% A minus sign that does not begin an arrow ends lexing.
nat : type.
plus : nat - nat.
