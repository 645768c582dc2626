/*
 * Checks the balance before subtracting, so a refused price leaves the diamonds untouched; a price
 * equal to the balance is paid.
 */
#include "core/Prices.h"

namespace evermarch {

DiamondTill::DiamondTill(Data& data, Scene& scene)
    : data_(data), notEnoughDiamondsScreen_(scene.Object("Navigation.NotEnoughDiamondsScreen")) {}

bool DiamondTill::Pay(LargeNumber price) const {
    if (!CanAfford(data_.diamonds, price)) {
        notEnoughDiamondsScreen_.Show();
        return false;
    }
    data_.diamonds -= price;
    return true;
}

} // namespace evermarch
