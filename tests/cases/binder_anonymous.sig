%% An anonymous Pi binder keeps the lambda's own.
nat : type. f : nat -> nat = [y] y.
