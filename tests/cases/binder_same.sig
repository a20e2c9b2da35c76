%% Lambda and Pi binders with the same name keep it.
nat : type. f : {n : nat} nat = [n] n.
