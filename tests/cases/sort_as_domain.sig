%% A sort as a Pi domain: the first declaration, so nothing follows "checked signatures: ".
c : {x : type} nat.
