/*
 * Picks the wallet anew on each call from ABTest::MetaCoin, so reading and spending follow the
 * same switch.
 */
#include "meta/economy/Meta.h"

#include "framework/services/ABTest.h"
#include "meta/economy/Finance.h"
#include "meta/economy/MetaCoin.h"

int Meta::GetCurrency() { return ABTest::MetaCoin ? MetaCoin::Get() : Finance::Get(); }

void Meta::CurrencyConsume(int value) {
    if (ABTest::MetaCoin) MetaCoin::Out(value);
    else Finance::Out(value);
}
