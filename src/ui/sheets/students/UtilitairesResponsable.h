#pragma once
// The combo utilities of the guardian sheets: one template over the reference kind
// (models/ReferencesResponsable.h). Each item carries its article's number as data, so that
// reading and selecting go through the numbers, never the texts. A missing combo makes every
// operation do nothing and answer 0.
#include <QVariant>
#include <cstdint>

#include "model/administration/Civilites.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/sheets/students/models/ReferencesResponsable.h"

namespace brevanor {

template <const TDescriptionReferenceResponsable& Genre>
class TUtilitaireAffichageReference {
 public:
  TUtilitaireAffichageReference() = delete;
  // Emptied, then the none item (when the kind has one) and every article in display order.
  static void Remplir(TBVbsSkinComboBox* combo, TNetBase* base) {
    if (combo == nullptr) return;
    const QSignalBlocker silence(combo);
    combo->clear();
    for (const auto& [texte, numero] : ItemsReferenceResponsable(Genre, base))
      combo->addItem(QString::fromStdString(texte), QVariant::fromValue(numero));
    combo->setCurrentIndex(-1);
  }
  // The number of the selected item.
  static std::uint32_t Selection(TBVbsSkinComboBox* combo, TNetBase* base) {
    return combo == nullptr ? 0 : ObjetDeLigne(combo, combo->currentIndex(), base);
  }
  // The number of that item; for a negative index the kind's answer without selection.
  static std::uint32_t ObjetDeLigne(TBVbsSkinComboBox* combo, int index, TNetBase* base) {
    if (combo == nullptr) return 0;
    if (index < 0) return Genre.SansSelection(base);
    if (index >= combo->count()) return 0;
    return combo->itemData(index).toUInt();
  }
  // The first item carrying the number selected; none when no item carries it.
  static void Selectionner(TBVbsSkinComboBox* combo, std::uint32_t numero) {
    if (combo == nullptr) return;
    int trouve = -1;
    for (int k = 0; k < combo->count() && trouve < 0; ++k)
      if (combo->itemData(k).toUInt() == numero) trouve = k;
    combo->setCurrentIndex(trouve);
  }
};

using TUtilitaireAffichageSituation = TUtilitaireAffichageReference<ReferenceSituation>;
using TUtilitaireAffichageProfession = TUtilitaireAffichageReference<ReferenceProfession>;
using TUtilitaireAffichageLienParente = TUtilitaireAffichageReference<ReferenceLienParente>;

class TUtilAffCivilite : public TUtilitaireAffichageReference<ReferenceCivilite> {
 public:
  // The civility made on the model; true only when made and made current (its number).
  static bool CreerSurModele(TNetBase* base, const TypeCivilite& modele, std::uint32_t& numero, std::uint8_t mode = 0) {
    return CreerCiviliteResponsable(base, modele, numero, mode);
  }
};

}  // namespace brevanor
