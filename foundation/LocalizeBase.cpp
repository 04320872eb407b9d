/*
 * Fills before registering, so an initLocale started by that fill does not refill the component
 * again.
 */
#include "foundation/LocalizeBase.h"

#include "foundation/Localization.h"

void LocalizeBase::Awake() {
    applyLocalize();
    Localization::regUpdate(this);
}
