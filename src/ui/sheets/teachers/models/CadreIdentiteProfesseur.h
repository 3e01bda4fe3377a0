#pragma once
// The teacher identity frame without its window: copies of the teacher's record and of his
// administrative record, one modified flag each, the Validate state, and one method per edit
// (the in-place texts cut to their field's width, the date of birth, the civility item, the
// place of birth by item or by the city chosen in the editor, the address and phones read
// back). The place of birth is stored as a text, the city's label. Loading creates nothing: a
// teacher without administrative record gets a new record's copy, created by the dialog's
// orders only when the copy was changed (ui/sheets/models/CadreEnDialogue.h).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/courses/Professeurs.h"
#include "model/people/InfosProfesseurs.h"
#include "ui/sheets/models/CadreEnDialogue.h"

namespace brevanor {

class TNetBase;

// The in-place text fields.
enum class ChampIdentiteProfesseur : std::uint8_t { Nom, NomJeuneFille, Prenom, NumeroInsee, Email };

// What the frame hands back.
struct TCopiesIdentiteProfesseur {
  std::uint32_t NumeroProfesseur = 0;
  TypeProfesseur Professeur;
  TypeInfosProfesseur Infos;
  std::uint32_t NumeroInfos = 0;  // 0: the record does not exist yet
  bool ProfesseurModifie = false;
  bool InfosModifiees = false;
};

// The teacher's records copied into copies, the flags cleared (a missing administrative record
// read as a new record's copy, NumeroInfos then 0); nothing is created.
void ChargerCopiesProfesseur(TNetBase* base, std::uint32_t professeur, TCopiesIdentiteProfesseur& copies);

class TModeleIdentiteProfesseur {
 public:
  explicit TModeleIdentiteProfesseur(TNetBase* base);

  // The teacher's records copied (a missing administrative record read as a new one's
  // copy), the flags cleared, the civility and city lists filled.
  void Charger(std::uint32_t professeur);

  TCopiesIdentiteProfesseur Copies;
  TEtatValidation Validation;

  // The width of a field in characters (30, 30, 16, 13, 60): the editor takes no more.
  static std::size_t Largeur(ChampIdentiteProfesseur champ);
  std::string Valeur(ChampIdentiteProfesseur champ) const;
  // A text validated in its editor: when it differs from the stored one (exact comparison),
  // the flag of its record, the text stored cut to the width, Validate enabled.
  void SaisirTexte(ChampIdentiteProfesseur champ, const std::string& texte);

  // The date of birth (0 none) and what the date edit shows: the current date for none.
  double DateNaissance() const { return Copies.Professeur.DateNaissance; }
  static double DateAffichee(double stockee, double aujourdhui) { return stockee > 0 ? stockee : aujourdhui; }
  void SaisirDateNaissance(double date);

  // The civility items: the civilities in label order, the first (the empty one) left out;
  // the item of the stored civility, -1 for the empty one or a missing one.
  std::vector<std::string> ItemsCivilite() const;
  int ItemCivilite() const;
  void ChoisirCivilite(int item);

  // The city items (labels in label order, with their numbers); the item whose label equals
  // the stored place, -1 when none does.
  const TListeGenre& Villes() const { return ListeVilles; }
  int ItemLieuNaissance() const;
  void ChoisirLieuNaissance(int item);
  // A city chosen in the cities' editor: its label becomes the place; the list is filled again.
  void ChoisirVilleNaissance(std::uint32_t ville);
  void RemplirVilles();

  // The address and phones read back from their panels.
  void LireAdresse(const std::array<std::string, 4>& lignes, const std::string& codePostal, std::uint32_t ville,
                   std::uint32_t pays);
  void LireTelephones(const std::string& fixe, const std::string& portable, bool accepteSMS);

  // The title: "Identité", or "Identité de " and the teacher's name (format 5).
  std::string Titre() const;

 private:
  void Signaler(bool& drapeau, bool change);
  TNetBase* Base;
  TListeGenre ListeCivilites;  // in label order, the empty one first
  TListeGenre ListeVilles;
};

// The orders that store the copies, teacher first: the teacher's record when it changed, the
// administrative record (created when it does not exist yet) when it changed.
TEnvoisCadre EnvoisIdentiteProfesseur(TNetBase* base, const TCopiesIdentiteProfesseur& copies);

}  // namespace brevanor
