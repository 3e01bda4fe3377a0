#pragma once
// Shared by the print dialogs' tests: the user's moves on the kit's transfer control, made in a
// unit that names the kit's lists (whose cell formats the column-list printables name too).
namespace brevanor {
class TBVSkinTransfert;
namespace essai {

// The printed column of the row (from 1) selected and moved to the available list by the
// remove button.
void RetirerColonneImprimee(TBVSkinTransfert& transfert, int rang);

}  // namespace essai
}  // namespace brevanor
