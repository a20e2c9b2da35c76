%% The domain of an untyped binder is found from its use.
nat : type. P : nat -> type. c : {x} P x.
