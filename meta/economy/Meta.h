#pragma once
// The camp's wallet: camp coins in the camp-coin variant, gold otherwise.

class Meta {
public:
    [[nodiscard]] static int GetCurrency();
    static void CurrencyConsume(int value);
};
