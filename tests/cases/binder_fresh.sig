%% Lambda and Pi binders that differ give way to a fresh common binder.
nat : type. f : {n : nat} nat = [y] y.
