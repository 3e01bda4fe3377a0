#pragma once
// What the staff sheets ask of the council kinds (the presidents of class councils and the other
// council participants) and of the staff list, built with the councils: reading a staff
// record, its modification order on the model, the SMS array order of each kind, and the
// refresh of the staff list. One interface whose program answers, until the councils fill it,
// know no staff: nothing is read and every order is refused. Tests install their own.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace brevanor {

class TNetBase;

// The staff kinds of the staff list: an other participant (4), or a president (any other).
inline constexpr std::uint16_t GenrePersonnelPresident = 1, GenrePersonnelAutre = 4;
// The staff's entry of the displays' selection record; its elements are packed: the number in
// the low 16 bits, the kind in the high 16 bits.
inline constexpr std::uint8_t GenreSelectionPersonnels = 18;
inline constexpr std::uint32_t ElementPersonnel(std::uint16_t genre, std::uint32_t numero) {
  return (std::uint32_t{genre} << 16) | (numero & 0xFFFFu);
}
inline constexpr std::uint16_t GenreDElementPersonnel(std::uint32_t element) {
  return static_cast<std::uint16_t>(element >> 16);
}
inline constexpr std::uint32_t NumeroDElementPersonnel(std::uint32_t element) { return element & 0xFFFFu; }

// The widths of a staff record's texts.
inline constexpr std::uint32_t LargeurNomPersonnel = 30, LargeurPrenomPersonnel = 30, LargeurFonctionPersonnel = 16,
                               LargeurAdressePersonnel = 32, LargeurCodePostalPersonnel = 5,
                               LargeurEmailPersonnel = 50, LargeurTelephonePersonnel = 20;

// A staff record, whatever its kind (the function is an other participant's only).
struct TFichePersonnel {
  std::uint32_t Civilite = 0;
  std::string Nom, Prenom, Fonction;
  std::array<std::string, 4> Adresse;
  std::string CodePostal;
  std::uint32_t Ville = 0, Pays = 0;
  std::string Email, Telephone, Portable;
  bool AvecSMS = false;
};

class IServicesFichesPersonnels {
 public:
  virtual ~IServicesFichesPersonnels() = default;
  // The record of that kind (autre: an other participant, else a president); false when none.
  virtual bool Lire(TNetBase* base, bool autre, std::uint32_t numero, TFichePersonnel& fiche) {
    (void)base, (void)autre, (void)numero, (void)fiche;
    return false;
  }
  // The modification order of that kind on the model; false and the refusal's text when refused.
  virtual bool Modifier(TNetBase* base, bool autre, std::uint32_t numero, const TFichePersonnel& fiche,
                        std::string& refus) {
    (void)base, (void)autre, (void)numero, (void)fiche;
    refus.clear();
    return false;
  }
  // The SMS array order of that kind; false and the refusal's text when refused.
  virtual bool ModifierAvecSMS(TNetBase* base, bool autre, const std::vector<std::uint32_t>& numeros, bool avecSMS,
                               std::string& refus) {
    (void)base, (void)autre, (void)numeros, (void)avecSMS;
    refus.clear();
    return false;
  }
  // The staff list marked and refreshed.
  virtual void ActualiserListe() {}
};

// The services installed, else the program's answers above.
IServicesFichesPersonnels& ServicesFichesPersonnels();
// Installs the services (not owned; nil brings the program's answers back).
void InstallerServicesFichesPersonnels(IServicesFichesPersonnels* services);

}  // namespace brevanor
