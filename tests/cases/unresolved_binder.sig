%% An untyped binder that nothing constrains leaves its type unsolved.
nat : type.
c : {x} nat.
