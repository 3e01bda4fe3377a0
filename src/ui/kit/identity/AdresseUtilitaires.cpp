/*
 * Fills the address combo boxes and selects an item by record number or by text; Remplir stores
 * each number as the item's data, which is where SelectionnerNumero looks for it.
 */
#include "ui/kit/identity/AdresseUtilitaires.h"

#include <QComboBox>

#include "platform/Texte.h"

namespace brevanor {

namespace {

constexpr std::size_t LongueurTexteCombo = 30;

void selectionnerOuPremier(std::uint32_t n, QComboBox* combo) {
  if (!combo) return;
  // A number of 0 selects nothing (-1) when the combo is empty, as there is no first item to fall
  // back on.
  if (n == 0)
    combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
  else
    TCombosAdresse::SelectionnerNumero(n, combo);
}

}  // namespace

void TCombosAdresse::Remplir(QComboBox* combo, const adresses::TListeTextesNumeros& liste) {
  if (!combo) return;
  combo->setCurrentIndex(-1);
  combo->clear();
  for (const auto& [texte, numero] : liste) combo->addItem(QString::fromStdString(texte), QVariant::fromValue(numero));
  // Qt selects the first item added to an empty combo, so the selection is removed again once the
  // list is in.
  combo->setCurrentIndex(-1);
}

void TCombosAdresse::SelectionnerNumero(std::uint32_t n, QComboBox* combo) {
  if (!combo) return;
  combo->setCurrentIndex(combo->findData(QVariant::fromValue(n)));
}

int TCombosAdresse::IndiceTexte(const QComboBox* combo, const std::string& texte) {
  // A null combo gives -1, the same answer as an absent text.
  return combo ? combo->findText(QString::fromStdString(texte), Qt::MatchExactly | Qt::MatchCaseSensitive) : -1;
}

void TCombosAdresse::SelectionnerTexte(const std::string& texte, QComboBox* combo) {
  if (!combo) return;
  combo->setCurrentIndex(IndiceTexte(combo, platform::PremiersCaracteres(texte, LongueurTexteCombo)));
}

void TCombosAdresse::SelectionnerNationalite(std::uint32_t n, QComboBox* combo) { selectionnerOuPremier(n, combo); }

void TCombosAdresse::SelectionnerPays(std::uint32_t n, QComboBox* combo) { selectionnerOuPremier(n, combo); }

}  // namespace brevanor
