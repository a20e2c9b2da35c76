%% Without an argument the checker says what it expects and succeeds.
nat : type.
