#pragma once
// The student identity frame without its window: a copy of the identity values (texts cut to
// their field's width), the student edited, the modified flag (which only ever becomes true),
// the Validate state, and one method per edit: the in-place texts (name, three first names,
// e-mail, national number with the caller's check), the date of birth, the place of birth,
// nationality and country of birth by item, the sex, and the address and mobile phone read
// back from their panels. The frame sends no order: the identity window writes the values
// given back into the student's record and stores it through the student's order
// (EnvoisIdentiteEleve) in the dialog's transaction (ui/sheets/models/CadreEnDialogue.h).
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "model/courses/Eleves.h"
#include "ui/sheets/models/CadreEnDialogue.h"

namespace brevanor {

class TNetBase;

// The identity values exchanged between the window and the frame, each the student record's
// field of the same name.
struct TypeIdentiteEleve {
  std::string Nom, Prenom, Prenom2, Prenom3;  // 25 characters each
  std::string NumeroNational;                 // 16
  double Date = 0;                            // birth; 0 none
  std::uint32_t VilleNaissance = 0, PaysNat = 0, PaysNaissance = 0;
  bool Sexe = false;  // true: female
  std::string Email;      // 60
  std::string Telephone;  // 20
  bool AvecSMS = false;
  std::array<std::string, 4> Adresses;  // 32 each
  std::string CodePostal;               // 5
  std::uint32_t Ville = 0, Pays = 0;
};

// The values of a record, and a record given the values (texts cut to their widths).
TypeIdentiteEleve IdentiteDeEleve(const TypeEleve& e);
void EcrireIdentiteDansEleve(const TypeIdentiteEleve& v, TypeEleve& e);
// Every text cut to its field's width.
TypeIdentiteEleve IdentiteCoupee(TypeIdentiteEleve v);

// The in-place text fields.
enum class ChampIdentiteEleve : std::uint8_t { Nom, Prenom, Prenom2, Prenom3, Email, NumeroNational };

// Whether a national number may be given to a student (student, number typed).
using TControleNumeroNational = std::function<bool(std::uint32_t eleve, const std::string& numero)>;
// The identity window's check: an empty number always, another when no student holds it or
// the edited student does.
TControleNumeroNational ControleNumeroNationalBase(TNetBase* base);

class TModeleIdentiteEleve {
 public:
  explicit TModeleIdentiteEleve(TNetBase* base);

  // The student and the values copied (texts cut), the flag cleared, the lists filled.
  void Charger(std::uint32_t eleve, const TypeIdentiteEleve& valeurs);

  TypeIdentiteEleve Valeurs;
  std::uint32_t Eleve = 0;
  bool Modifie = false;
  TEtatValidation Validation;
  TControleNumeroNational ControleNumeroNational;

  // The width of a field in characters (25, 25, 25, 25, 60, 16), and the editor's limit: the
  // field's width (the national number's the country's length, 13, or 16 for country code 1).
  static std::size_t Largeur(ChampIdentiteEleve champ);
  static std::size_t LimiteEditeur(ChampIdentiteEleve champ);
  std::string Valeur(ChampIdentiteEleve champ) const;
  // A text validated in its editor: the flag when it differs from the stored one (exact
  // comparison), the text stored cut to the width. Validate is enabled and the answer is true
  // when the text changed, and for a first name on every validation. The national number goes
  // through the check first: refused, the answer is false, nothing stored, and Refus is set.
  bool SaisirTexte(ChampIdentiteEleve champ, const std::string& texte);
  bool Refus = false;  // the last national number typed was refused

  // The date of birth: stored and Validate enabled when it differs (true then).
  bool SaisirDate(double date);

  // The lists' items: item 0 the none text ("Aucune" / "Aucun", value 0), then the towns in
  // label order, the countries' nationalities in nationality order, the countries' names in
  // name order; the item of the stored value (0 for none or a value not in the list).
  const TListeGenre& Villes() const { return ListeVilles; }
  const TListeGenre& Nationalites() const { return ListeNationalites; }
  const TListeGenre& PaysNaissance() const { return ListePays; }
  int ItemVilleNaissance() const;
  int ItemNationalite() const;
  int ItemPaysNaissance() const;
  // An item chosen: its value stored, the flag when it differs, Validate enabled in every case.
  void ChoisirVilleNaissance(int item);
  void ChoisirNationalite(int item);
  void ChoisirPaysNaissance(int item);
  // A record chosen in the reference-list editor: the value, the flag when it differs,
  // Validate enabled; the lists filled again.
  void ChoisirReferenceVilleNaissance(std::uint32_t ville);
  void ChoisirReferenceNationalite(std::uint32_t pays);
  void ChoisirReferencePaysNaissance(std::uint32_t pays);
  void RemplirListes();

  // The sex chosen (true: female): the flag when it differs, Validate enabled.
  void ChoisirSexe(bool feminin);

  // The address and phone read back: the flag when any differs, the copy taking them all (the
  // lines cut to 32 characters, the postal code to 5, the number to 20).
  void LireAdresse(const std::array<std::string, 4>& lignes, const std::string& codePostal, std::uint32_t ville,
                   std::uint32_t pays);
  void LireTelephone(const std::string& portable, bool avecSMS);

  // "Identité", or "Identité de " and the student's name and first name.
  std::string Titre() const;

 private:
  void Choisir(std::uint32_t& valeur, std::uint32_t nouvelle);
  TNetBase* Base;
  TListeGenre ListeVilles, ListeNationalites, ListePays;
};

// The order that stores the values into the student's record (the record read, the values
// written, the whole record sent): refused with the record's own reason (37: another student
// of that name, first name and birth date).
TEnvoisCadre EnvoisIdentiteEleve(TNetBase* base, std::uint32_t eleve, const TypeIdentiteEleve& valeurs);

}  // namespace brevanor
