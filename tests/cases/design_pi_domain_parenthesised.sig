%% By design (README): a parenthesised domain of {x : A} B is a parse failure too, even (nat).
nat : type.
c : {x : (nat)} nat.
