#pragma once
// The combo boxes of addresses: filled from a list of texts with their record numbers (the
// number is the item's data), an item selected by its number or by its text.
#include <cstdint>
#include <string>

#include "ui/kit/models/Adresses.h"

class QComboBox;

namespace brevanor {

class TCombosAdresse {
 public:
  TCombosAdresse() = delete;
  // Every item removed, then the list's texts with their numbers.
  static void Remplir(QComboBox* combo, const adresses::TListeTextesNumeros& liste);
  // The item whose number is n (none when absent); nothing without a combo.
  static void SelectionnerNumero(std::uint32_t n, QComboBox* combo);
  // The item equal to the text cut to 30 characters (none when absent); nothing without a combo.
  static void SelectionnerTexte(const std::string& texte, QComboBox* combo);
  // The nationality and country boxes: the item whose number is n, the first item when n is 0.
  static void SelectionnerNationalite(std::uint32_t n, QComboBox* combo);
  static void SelectionnerPays(std::uint32_t n, QComboBox* combo);
  // The index of the item equal to that text (-1 when absent).
  static int IndiceTexte(const QComboBox* combo, const std::string& texte);
};

}  // namespace brevanor
